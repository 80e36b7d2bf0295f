#include "frame.glsl"

uniform vec3 forward;
uniform vec3 toRightEdge;
uniform vec3 toTopEdge;
uniform vec3 skyColor;
uniform float skyHeight;  // The sine of the angle at which the horizon's haze has gone.

in vec2 vPlace;
out vec4 pixel;

void main() {
    vec3 sight = normalize(forward + toRightEdge * vPlace.x + toTopEdge * vPlace.y);
    float haze = 1.0 - clamp(sight.y / skyHeight, 0.0, 1.0);
    float clear = smoothstep(0.0, 1.0, 1.0 - haze * sqrt(haze));
    pixel = vec4(mix(frame.fogColor, skyColor, clear), 1.0);
}
