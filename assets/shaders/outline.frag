// Copies a cut-out picture and draws a line around it.
uniform sampler2D picture;
uniform vec2 width;  // In uv.
uniform vec4 color;  // Premultiplied.

in vec2 vPlace;
out vec4 pixel;

void main() {
    const int Directions = 24;
    vec2 uv = vPlace * 0.5 + 0.5;
    float cover = 0.0;
    for (int i = 0; i < Directions; ++i) {
        float angle = 6.2831853 * float(i) / float(Directions);
        vec2 reach = width * vec2(cos(angle), sin(angle));
        cover = max(cover, max(texture(picture, uv + reach).a, texture(picture, uv + 0.5 * reach).a));
    }
    vec4 model = texture(picture, uv);
    pixel = model + color * cover * (1.0 - model.a);
}
