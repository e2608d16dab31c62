uniform sampler2D picture;
uniform highp sampler2DShadow shadowMap;
uniform vec4 blending;  // 1 or 0: is opaque, covers what is behind, is fogged
uniform vec4 secondColor;

in vec4 shade;
in vec3 sunlight;
in vec3 shadowPoint;
in vec2 texturePoint;
in vec2 sight;

out vec4 result;

#ifdef SHADOWED
float sunAt(vec2 texels) {
    return textureLod(shadowMap, vec3(shadowPoint.xy + texels * forward.w, shadowPoint.z), 0.0);
}

float sunShare() {
    float seen = sunAt(vec2(-1.0, 0.4)) + sunAt(vec2(0.4, 1.0)) + sunAt(vec2(1.0, -0.4)) + sunAt(vec2(-0.4, -1.0));
    vec2 offCenter = shadowPoint.xy - 0.5;
    float fade = saturate(3.0 - 12.5 * dot(offCenter, offCenter));
    return 1.0 - (1.0 - seen / 4.0) * fade * sunColor.a;
}
#endif

#ifdef SEA
// Like a sine of period 1 between 0 and 1, at a fraction of the cost.
vec2 wave(vec2 phase) {
    vec2 slope = abs(fract(phase) * 2.0 - 1.0);
    return slope * slope * (3.0 - 2.0 * slope);
}

vec3 seaColor() {
    vec2 drift = eye.w * vec2(0.05, -0.04);
    vec2 sway = wave(texturePoint.yx * vec2(0.071, 0.053) + drift);
    vec2 swell = wave(texturePoint * mat2(0.085, 0.035, -0.05, 0.16) + sway * vec2(0.45, 0.6) - drift.yx * 2.0);
    float far = saturate(sight.x / 140.0 - 0.1);
    float crest = saturate(swell.x * swell.y * (0.75 + 0.25 * sway.x) * 9.0 - 7.0);
    float lightness = (swell.x + swell.y) * 0.06 + crest * 0.3;
    return mix(shade.rgb, secondColor.rgb, far + lightness * (1.0 - far)) + crest * (1.0 - far) * 0.06;
}
#endif

void main() {
#ifndef CASTER
    vec4 color = vec4(shade.rgb, 1.0);
#ifdef SHADOWED
    color.rgb += sunlight * sunShare();
#endif
#ifdef SEA
    color.rgb = seaColor();
#endif
#ifdef TEXTURED
    color *= texture(picture, texturePoint);
#endif
    color *= max(shade.a, blending.x);
    color.a = max(color.a, blending.x) * blending.y;
    vec3 fog = skyAt(sight.y / max(sight.x, 0.01)) * color.a;
    result = vec4(mix(color.rgb, fog, fogAt(sight.x) * blending.z), color.a);
#endif
}
