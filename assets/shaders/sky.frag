// Variant: TEXTURED, with a panorama whose middle row is the horizon.
uniform sampler2D picture;
uniform vec4 surface;  // the panorama's rotation in turns

in vec3 ray;

out vec4 result;

void main() {
    result = vec4(skyAt(ray.y), 1.0);
#ifdef TEXTURED
    vec2 turns = vec2(atan(ray.x, ray.z), atan(ray.y, length(ray.xz))) / 6.2831853;
    vec4 painted = textureLod(picture, vec2(fract(turns.x + surface.x), turns.y * 2.0 + 0.5), 0.0);
    painted *= saturate(ray.y * 20.0);
    result.rgb = result.rgb * (1.0 - painted.a) + painted.rgb;
#endif
}
