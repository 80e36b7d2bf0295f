// Particles, trails and lines, which arrive as triangles in the world.
#include "frame.glsl"

layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float takesFog;

out vec2 vUv;
out vec4 vColor;

void main() {
    gl_Position = project(position);
    vUv = uv;
    vColor = color * (1.0 - fogAt(position) * takesFog);
}
