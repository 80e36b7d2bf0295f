// Adds to the light of surface.vert what needs every pixel: shadows, highlights, the rim, dissolving and fog.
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

#ifdef SHADOWED
uniform highp sampler2DShadow shadowMap;

// 1 in full shadow. Shadows fade out before the map ends.
float shadow() {
    const vec3 A = vec3(1.0, 0.35, 0.0) / float(SHADOW_MAP_SIZE), B = vec3(-A.y, A.x, 0.0);
    float open = texture(shadowMap, vShadowPlace + A) + texture(shadowMap, vShadowPlace - A) +
                 texture(shadowMap, vShadowPlace + B) + texture(shadowMap, vShadowPlace - B);
    float near = clamp(4.0 - 4.0 * vDepth / frame.shadowDistance, 0.0, 1.0);
    return (1.0 - 0.25 * open) * near * frame.shadowStrength * vShadowFogCover.x;
}
#endif

#ifdef SHINY
// The shine is hardly weighed by the surface's alpha, which is what makes glass look like glass.
vec4 withShine(vec4 color, float sunlight) {
    vec3 toEye = normalize(vToEye);
    vec3 n = vNormal * inversesqrt(max(dot(vNormal, vNormal), 1e-12));

    // A rational stand-in for a high power of the cosine, which is far cheaper where there is no GPU.
    float gloss = vGlossRim.x;
    float off = 1.0 - dot(n, normalize(frame.toSun + toEye));
    float spot = 1.0 / (1.0 + off * off * (150.0 + 1400.0 * gloss));
    float highlight = spot * spot * gloss * 0.85 * sunlight;

    float edge = 1.0 - abs(dot(n, toEye));
    float rim = edge * edge * edge * vGlossRim.y * 0.4;

    float shine = min(highlight + rim, 1.0) * min(color.a * 4.0, 1.0);
    return mix(color, vec4(mix(frame.rimColor, frame.sunColor, min(highlight * 4.0, 1.0)), 1.0), shine);
}
#endif

void main() {
    vec4 color = vColor;
    float shade = 0.0;
#ifdef SHADOWED
    shade = shadow();
    color.rgb = mix(color.rgb, vColorInShade, shade);
#endif
#if defined(TEXTURED) && defined(SEE_THROUGH)
    color *= texture(mainTexture, vUv);
#elif defined(TEXTURED)
    color.rgb *= texture(mainTexture, vUv).rgb;
#endif
#ifdef SHINY
    color = withShine(color, 1.0 - shade);
#endif
    color.rgb += vEmission * color.a;
#ifdef CUT
    float glow = cutAway();
    color.rgb = mix(color.rgb, (vDissolveEdge + 0.3 * glow) * color.a, glow);
#endif
    color.a *= vShadowFogCover.z;
    pixel = withFog(color, fogAtDepth(vDepth) * vShadowFogCover.y);
}
#endif
