// One triangle that covers the picture, behind everything. It needs no vertex buffer.
out vec2 vPlace;  // From -1 to 1.

void main() {
    vPlace = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
    gl_Position = vec4(vPlace, 1.0, 1.0);
}
