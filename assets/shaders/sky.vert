// One triangle that covers the view at the far plane.
out vec3 ray;

void main() {
    vec2 corner = vec2(gl_VertexID / 2, gl_VertexID % 2) * 4.0 - 1.0;
    gl_Position = vec4(corner, 1.0, 1.0);
    ray = (screenToRay * vec4(corner, 1.0, 0.0)).xyz;
}
