// What is the same for everything in one camera's picture. It mirrors FrameUniforms in WorldDrawer.cpp.
layout(std140) uniform Frame {
    mat4 viewProjection;
    mat4 worldToShadow;
    vec3 eye;
    float curvature;
    vec3 toSun;
    float shadowStrength;
    vec3 sunColor;
    float shadowTexelMetres;
    vec3 skyFill;
    float shadowDistance;
    vec3 groundFill;
    float fogStart;
    vec3 rimColor;
    float fogPerMetre;
    vec3 fogColor;
    vec3 forward;
} frame;

// From the world onto the screen, with the world's curve.
vec4 project(vec3 world) {
    float ahead = world.z - frame.eye.z;
    world.y -= frame.curvature * ahead * ahead;
    return frame.viewProjection * vec4(world, 1.0);
}

float depthOf(vec3 world) {
    return dot(world - frame.eye, frame.forward);
}

// 0 in clear air, 1 where there is only fog.
float fogAtDepth(float metres) {
    return smoothstep(0.0, 1.0, (metres - frame.fogStart) * frame.fogPerMetre);
}

float fogAt(vec3 world) {
    return fogAtDepth(depthOf(world));
}

vec4 withFog(vec4 premultiplied, float fog) {
    return vec4(mix(premultiplied.rgb, frame.fogColor * premultiplied.a, fog), premultiplied.a);
}
