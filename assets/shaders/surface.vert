// Every mesh, in the picture and (with SHADOW) in the shadow map.
#include "frame.glsl"

layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalGlow;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 bones;
layout(location = 5) in vec4 boneWeights;

// DrawList::Instance.
layout(location = 6) in mat3x4 rows;
layout(location = 9) in vec4 tint;
layout(location = 10) in vec4 emissionGloss;
layout(location = 11) in vec4 uvScaleOffset;
layout(location = 12) in vec4 cutoffDissolveRimBone;
layout(location = 13) in vec4 shapeWeights;
layout(location = 14) in vec4 dissolveEdge;
layout(location = 15) in vec4 shadowFogCover;

#define VARYING out
#include "surface.glsl"

// A long list of vectors, wrapped into the rows of a texture.
vec4 entry(sampler2D table, int index) {
    return texelFetch(table, ivec2(index % TABLE_WIDTH, index / TABLE_WIDTH), 0);
}

#ifdef SKINNED
uniform sampler2D boneTable;

mat3x4 boneRows(float bone) {
    int first = 3 * int(cutoffDissolveRimBone.w + bone);
    return mat3x4(entry(boneTable, first), entry(boneTable, first + 1), entry(boneTable, first + 2));
}
#endif

#ifdef SHAPED
uniform sampler2D shapeTable;
uniform int shapeCount;
#endif

mat3x4 placement() {
#if !defined(SKINNED)
    return rows;
#elif defined(RIGID)
    return boneRows(bones.x);
#else
    return boneRows(bones.x) * boneWeights.x + boneRows(bones.y) * boneWeights.y + boneRows(bones.z) * boneWeights.z +
           boneRows(bones.w) * boneWeights.w;
#endif
}

// The cofactors carry a normal through any scale, even a negative or flat one, with no inverse.
vec3 placeNormal(mat3x4 m, vec3 n) {
    mat3 cofactors = mat3(cross(m[1].xyz, m[2].xyz), cross(m[2].xyz, m[0].xyz), cross(m[0].xyz, m[1].xyz));
    vec3 placed = n * cofactors * (dot(cofactors[0], m[0].xyz) < 0.0 ? -1.0 : 1.0);
    return placed * inversesqrt(max(dot(placed, placed), 1e-30));
}

#ifdef LIT
// Light is mixed on the colours as they are seen, so what faces the sun shows its palette colour.
void light(vec3 world, vec3 n) {
    vec3 toEye = frame.eye - world;
#ifdef DOUBLE_SIDED
    if (dot(n, toEye) < 0.0) n = -n;
#endif
    float glow = normalGlow.w;
    float sun = smoothstep(-0.3, 0.9, dot(n, frame.toSun));
    // Shade deepens a colour instead of greying it.
    vec3 fill = mix(frame.groundFill, frame.skyFill, n.y * 0.5 + 0.5) * (0.86 + 0.18 * vColor.rgb);
#ifdef SHADOWED
    vColorInShade = vColor.rgb * mix(fill, vec3(1.0), glow);
    // Looking the shadow up a little off the surface keeps a surface from shading itself.
    vec3 lifted = world + (n * 2.0 + frame.toSun) * frame.shadowTexelMetres;
    vShadowPlace = (frame.worldToShadow * vec4(lifted, 1.0)).xyz * 0.5 + 0.5;
#endif
    vColor.rgb *= mix(mix(fill, frame.sunColor * 1.06, sun), vec3(1.0), glow);
#ifdef SHINY
    vNormal = n;
    vToEye = toEye;
    // A floor is always seen edge on, and would be all rim.
    vGlossRim = vec2(emissionGloss.w, cutoffDissolveRimBone.z * (1.0 - smoothstep(0.94, 1.0, n.y))) * (1.0 - glow);
#endif
}
#endif

void main() {
    vec3 localPosition = position;
    vec3 localNormal = normalGlow.xyz;
#ifdef SHAPED
    for (int shape = 0; shape < shapeCount; ++shape) {
        int first = 2 * (gl_VertexID * shapeCount + shape);
        localPosition += entry(shapeTable, first).xyz * shapeWeights[shape];
        localNormal += entry(shapeTable, first + 1).xyz * shapeWeights[shape];
    }
#endif
    mat3x4 m = placement();
    vec3 world = vec4(localPosition, 1.0) * m;

#ifdef CUT
    vCutPlace = vec4(position * length(m[0].xyz), uv.x);
    vCut = cutoffDissolveRimBone.xy;
    vDissolveEdge = dissolveEdge.rgb;
#endif

#ifdef SHADOW
    gl_Position = frame.worldToShadow * vec4(world, 1.0);
#else
    gl_Position = project(world);
    vDepth = depthOf(world);
    vEmission = emissionGloss.rgb;
    vShadowFogCover = shadowFogCover.xyz;
    vColor = color * tint;
#if !defined(SHAPED) && !defined(SEE_THROUGH)
    // The second colour layer: a solid model marks its vertices by an alpha of 0, and a mesh without blend shapes
    // carries the layer's colour where their weights would be, with an alpha of 0 while it has none.
    vColor.rgb = color.rgb * mix(tint.rgb, shapeWeights.rgb, (1.0 - color.a) * shapeWeights.a);
#endif
#ifdef TEXTURED
    vUv = uv * uvScaleOffset.xy + uvScaleOffset.zw;
#endif
#ifdef SEE_THROUGH
    vColor = vec4(vColor.rgb, 1.0) * min(vColor.a, 1.0);
#else
    vColor.a = 1.0;
#endif
#ifdef LIT
    light(world, placeNormal(m, localNormal));
#endif
#endif
}
