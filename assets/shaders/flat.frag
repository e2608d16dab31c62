uniform sampler2D picture;

in vec4 fill;
in vec4 outline;
in vec2 texturePoint;
in vec2 edge;

out vec4 result;

void main() {
#if defined(FIELD)
    float inside = texture(picture, texturePoint).r - 0.5;
    float pixel = max(length(vec2(dFdx(inside), dFdy(inside))), 1e-4);
    float covered = saturate((inside + edge.x) / (pixel + 2.0 * edge.y) + 0.5);
    result = mix(outline, fill, saturate(inside / pixel + 0.5)) * covered;
#elif defined(TEXTURED)
    result = fill * texture(picture, texturePoint);
#else
    result = fill;
#endif
}
