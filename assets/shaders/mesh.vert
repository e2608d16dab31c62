// Variants: LIT, TEXTURED, SHADOWED, SEA, CASTER. Light is worked out here, as fragments are dear on weak devices.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in mat3x4 toWorld;  // by rows
layout(location = 7) in vec4 tint;

uniform vec4 surface;  // smoothness, metallic, tiling
uniform vec4 emission;

out vec4 shade;     // the colour where the sun does not reach
out vec3 sunlight;  // what the sun adds
out vec3 shadowPoint;
out vec2 texturePoint;
out vec2 sight;     // depth, and height over the eye

#ifdef LIT
vec3 worldNormal() {
    mat3 rows = mat3(toWorld);
    mat3 cofactors = mat3(cross(rows[1], rows[2]), cross(rows[2], rows[0]), cross(rows[0], rows[1]));
    vec3 turned = normal * cofactors * (dot(rows[0], cofactors[0]) < 0.0 ? -1.0 : 1.0);
    return turned * inversesqrt(max(dot(turned, turned), 1e-30));
}

void light(vec3 world) {
    vec3 facing = worldNormal();
    vec3 albedo = shade.rgb;
    float sun = saturate(dot(facing, toSun.xyz) * 1.1 + 0.12);
    float glint = pow(saturate(dot(facing, normalize(toSun.xyz + normalize(eye.xyz - world)))), 14.0);

    // Colours deepen in the shade instead of greying, as if light had bounced between like surfaces.
    vec3 bounce = (albedo - dot(albedo, vec3(1.0 / 3.0))) * 0.36;
    vec3 highlight = mix(vec3(1.2), albedo * 1.8, surface.y) * glint * surface.x;

    shade.rgb = albedo * (mix(ambientGround.rgb, ambientSky.rgb, facing.y * 0.5 + 0.5) + bounce) + emission.rgb;
    sunlight = sun * (sunColor.rgb * (albedo + highlight) - albedo * bounce);
#ifdef SHADOWED
    shadowPoint = (worldToShadow * vec4(world + facing * toSun.w * 1.5, 1.0)).xyz;
#else
    shade.rgb += sunlight;
#endif
}
#endif

void main() {
    vec3 world = vec4(position, 1.0) * toWorld;
    gl_Position = viewProjection * vec4(world, 1.0);
#ifndef CASTER
    shade = color * tint;
    sight = vec2(depthOf(world), world.y - eye.y);
#endif
#ifdef LIT
    light(world);
#endif
#ifdef TEXTURED
    texturePoint = uv * surface.zw;
#endif
#ifdef SEA
    texturePoint = world.xz;
#endif
}
