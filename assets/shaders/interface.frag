uniform sampler2D picture;

in vec2 vUv;
in vec4 vColor;
in vec2 vClipPoint;
flat in vec2 vClipHalfSize;
flat in vec3 vStyle;

out vec4 fragment;

// Sprites are drawn at about twice the size they are shown at, and the next smaller mipmap would blur them.
const float SharpeningBias = -0.8;

// How much of this pixel lies where `inside` is above zero.
float Coverage(float inside) {
    float perPixel = length(vec2(dFdx(inside), dFdy(inside)));
    return clamp(inside / max(perPixel, 1e-4) + 0.5, 0.0, 1.0);
}

void main() {
    float edge = vStyle.x, saturation = vStyle.y, cornerRadius = vStyle.z;

    vec4 texel = texture(picture, vUv, SharpeningBias);
    float letter = Coverage(texel.a - edge);
    vec4 color = vColor * (edge > 0.0 ? vec4(letter) : texel);

    // What is greyed out keeps a hint of blue, so that it still belongs with the panels.
    vec3 grey = dot(color.rgb, vec3(0.3, 0.55, 0.15)) * vec3(0.86, 0.89, 1.0);
    color.rgb = mix(grey, color.rgb, saturation);

    vec2 beyond = abs(vClipPoint) - vClipHalfSize + cornerRadius;
    float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - cornerRadius;
    fragment = color * Coverage(-outside);
}
