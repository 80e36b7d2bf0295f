// What surface.vert hands to surface.frag. Matte things fill most of the screen, so they get by with the least.
#ifndef SHADOW
VARYING vec4 vColor;  // Premultiplied, and in the full sun.
VARYING float vDepth;
flat VARYING vec3 vEmission;
flat VARYING vec3 vShadowFogCover;
#endif

#ifdef TEXTURED
VARYING vec2 vUv;
#endif

#ifdef SHADOWED
VARYING vec3 vColorInShade;
VARYING vec3 vShadowPlace;
#endif

#ifdef SHINY
VARYING vec3 vNormal;
VARYING vec3 vToEye;
VARYING vec2 vGlossRim;
#endif

#ifdef CUT
VARYING vec4 vCutPlace;  // The place on the model in metres, and u.
flat VARYING vec2 vCut;  // The cut-off and the dissolve.
flat VARYING vec3 vDissolveEdge;
#endif
