layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 clip;
layout(location = 4) in vec3 style;

#ifdef IN_WORLD
#include "frame.glsl"
#else
uniform vec2 screenSize;
#endif

out vec2 vUv;
out vec4 vColor;
out vec2 vClipPoint;
flat out vec2 vClipHalfSize;
flat out vec3 vStyle;

void main() {
    vColor = vec4(color.rgb * color.a, color.a);
#ifdef IN_WORLD
    gl_Position = project(position);
    vColor *= 1.0 - fogAt(position);
#else
    gl_Position = vec4(position.xy / screenSize * 2.0 - 1.0, 0.0, 1.0);
#endif
    vUv = uv;
    vClipPoint = clip.xy;
    vClipHalfSize = clip.zw;
    vStyle = style;
}
