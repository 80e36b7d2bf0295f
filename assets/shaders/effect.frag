uniform sampler2D mainTexture;

in vec2 vUv;
in vec4 vColor;
out vec4 pixel;

void main() {
    pixel = vColor * texture(mainTexture, vUv);
}
