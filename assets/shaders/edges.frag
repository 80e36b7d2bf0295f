// Copies a picture that was drawn with one sample to a pixel, blurring its stair-steps along the way they run.
uniform sampler2D picture;
uniform vec2 pixelSize;

in vec2 vPlace;
out vec4 pixel;

float brightness(vec2 uv) {
    return dot(textureLod(picture, uv, 0.0).rgb, vec3(0.3, 0.55, 0.15));
}

void main() {
    vec2 uv = vPlace * 0.5 + 0.5;
    vec2 rising = 0.5 * pixelSize, falling = rising * vec2(1.0, -1.0);
    float up = brightness(uv + rising) - brightness(uv - rising);
    float down = brightness(uv + falling) - brightness(uv - falling);
    vec2 along = vec2(down - up, down + up);
    // Faint slopes get no blur; strong edges reach up to a pixel to each side.
    vec2 reach = along / (max(abs(along.x), abs(along.y)) + 0.06) * pixelSize * 0.8;
    pixel = 0.5 * (textureLod(picture, uv + reach, 0.0) + textureLod(picture, uv - reach, 0.0));
}
