// Put before every shader, after the version line and the defines of its variant.
// Colours leave the fragment shaders with their alpha premultiplied.
precision highp float;

// Mirrors ViewUniforms.
layout(std140) uniform View {
    mat4 viewProjection;
    mat4 worldToShadow;
    mat4 screenToRay;  // to a direction whose length along `forward` is 1
    vec4 eye;          // w: the time in seconds, which wraps at 1000
    vec4 forward;      // w: the size of a shadow texel in its map
    vec4 toSun;        // w: the size of a shadow texel in the world
    vec4 sunColor;     // a: the strength of shadows
    vec4 ambientSky;
    vec4 ambientGround;
    vec4 fogColor;
    vec4 fogRange;     // the share of fog is depth * x + y
    vec4 skyBottom;
    vec4 skyTop;
};

float saturate(float value) {
    return clamp(value, 0.0, 1.0);
}

float depthOf(vec3 world) {
    return dot(world - eye.xyz, forward.xyz);
}

float fogAt(float depth) {
    return saturate(depth * fogRange.x + fogRange.y);
}

// What lies behind everything, by the rise of the line of sight. Fog has the same colour, so far things melt away.
vec3 skyAt(float rise) {
    float clear = saturate(max(rise * 7.0, rise * -3.5));
    float high = saturate(rise * 2.4);
    vec3 low = mix(fogColor.rgb, skyBottom.rgb, clear * (2.0 - clear));
    return mix(low, skyTop.rgb, high * high * (3.0 - 2.0 * high));
}
