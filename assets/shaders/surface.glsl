// What surface.vert hands to surface.frag.
#ifndef SHADOW
VARYING vec4 vColor;
VARYING vec3 vToEye;
flat VARYING vec4 vEmissionGloss;
flat VARYING vec4 vRimShadowFogCover;
#endif

#ifdef TEXTURED
VARYING vec2 vUv;
#endif

#ifdef LIT
VARYING vec3 vNormal;
VARYING float vSelfLit;
VARYING vec3 vShadowPlace;
#endif

#ifdef CUT
VARYING vec4 vCutPlace;  // The place on the model in metres, and u.
flat VARYING vec2 vCut;  // The cut-off and the dissolve.
flat VARYING vec3 vDissolveEdge;
#endif
