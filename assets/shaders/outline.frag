// Copies a cut-out picture and draws a line around it.
uniform sampler2D picture;
uniform vec2 width;  // In uv.
uniform vec4 color;  // Premultiplied.
// A count that the compiler cannot see keeps the loop a loop: unrolled, its 48 look-ups took a software driver over a
// second to compile.
uniform int directions;

in vec2 vPlace;
out vec4 pixel;

void main() {
    vec2 uv = vPlace * 0.5 + 0.5;
    float cover = 0.0;
    for (int i = 0; i < directions; ++i) {
        float angle = 6.2831853 * float(i) / float(directions);
        vec2 reach = width * vec2(cos(angle), sin(angle));
        cover = max(cover, max(texture(picture, uv + reach).a, texture(picture, uv + 0.5 * reach).a));
    }
    vec4 model = texture(picture, uv);
    pixel = model + color * cover * (1.0 - model.a);
}
