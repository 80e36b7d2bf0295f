// The toy look. Light is mixed on the colours as they are seen, so what faces the sun shows its palette colour.
#include "frame.glsl"

#define VARYING in
#include "surface.glsl"

#ifdef CUT
// Drops what is wiped or dissolved away, and answers with how much this pixel glows at the edge.
float cutAway() {
    const float EdgeWidth = 0.14;
    vec3 p = vCutPlace.xyz * 13.0;
    vec3 waves = sin(p + 1.6 * sin(p.yzx * 1.3 + 1.7));
    float blotch = 0.5 + (waves.x + waves.y + waves.z) / 6.0;
    float left = blotch + EdgeWidth - vCut.y * (1.0 + EdgeWidth);
    if (left < 0.0 || (vCut.x > 0.0 && vCutPlace.w > 1.0 - vCut.x)) discard;
    return 1.0 - smoothstep(0.4 * EdgeWidth, EdgeWidth, left);
}
#endif

#ifdef SHADOW
void main() {
#ifdef CUT
    cutAway();
#endif
}
#else

out vec4 pixel;

uniform sampler2D mainTexture;

#ifdef LIT
uniform highp sampler2DShadow shadowMap;

// How much of the sun gets here. Shadows fade out before the map ends.
float sunlight(float metres) {
#ifdef SHADOWED
    const vec2 A = vec2(0.9, 0.4) / float(SHADOW_MAP_SIZE), B = vec2(-A.y, A.x);
    float open = texture(shadowMap, vShadowPlace + vec3(A, 0.0)) + texture(shadowMap, vShadowPlace - vec3(A, 0.0)) +
                 texture(shadowMap, vShadowPlace + vec3(B, 0.0)) + texture(shadowMap, vShadowPlace - vec3(B, 0.0));
    float near = clamp(4.0 - 4.0 * metres / frame.shadowDistance, 0.0, 1.0);
    return 1.0 - (1.0 - 0.25 * open) * near * frame.shadowStrength * vRimShadowFogCover.y;
#else
    return 1.0;
#endif
}

// Lights a premultiplied colour. Highlights are not weighed by its alpha, which is what makes glass look like glass.
vec4 light(vec4 surface, float metres) {
    vec3 toEye = vToEye / metres;
    vec3 n = vNormal * inversesqrt(max(dot(vNormal, vNormal), 1e-12)) * (gl_FrontFacing ? 1.0 : -1.0);
    float sun = smoothstep(-0.2, 0.9, dot(n, frame.toSun)) * sunlight(metres);

    // Shade deepens a colour instead of greying it.
    vec3 fill = mix(frame.groundFill, frame.skyFill, n.y * 0.5 + 0.5) * (0.85 + 0.25 * surface.rgb);
    vec3 color = surface.rgb * mix(fill, frame.sunColor * 1.06, sun);

    float gloss = vEmissionGloss.w;
    float toHighlight = max(dot(n, normalize(frame.toSun + toEye)), 0.0);
    float highlight = pow(toHighlight, 14.0 + 70.0 * gloss) * gloss * 0.75 * sun;

    // A floor is always seen edge on, and would be all rim.
    float edge = 1.0 - abs(dot(n, toEye));
    float rim = edge * edge * edge * vRimShadowFogCover.x * 0.38 * (1.0 - smoothstep(0.94, 1.0, n.y));

    float shine = min(highlight + rim, 1.0) * min(surface.a * 4.0, 1.0);
    vec3 shineColor = mix(frame.rimColor, frame.sunColor, min(highlight * 4.0, 1.0));
    return mix(vec4(color, surface.a), vec4(shineColor, 1.0), shine);
}
#endif

void main() {
#ifdef SEE_THROUGH
    vec4 color = vec4(vColor.rgb, 1.0) * min(vColor.a, 1.0);
#else
    vec4 color = vec4(vColor.rgb, 1.0);
#endif
#ifdef TEXTURED
    color *= texture(mainTexture, vUv);
#endif
#ifndef SEE_THROUGH
    color.a = 1.0;
#endif

    float metres = length(vToEye);
#ifdef LIT
    color = mix(light(color, metres), color, vSelfLit);
#endif
    color.rgb += vEmissionGloss.rgb * color.a;
#ifdef CUT
    float glow = cutAway();
    color.rgb = mix(color.rgb, (vDissolveEdge + 0.3 * glow) * color.a, glow);
#endif
    color.a *= vRimShadowFogCover.w;
    pixel = withFog(color, fogAtDistance(metres) * vRimShadowFogCover.z);
}
#endif
