// Draw lists. Variants: TEXTURED, FIELD.
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 outlineColor;
layout(location = 4) in vec2 outlineShape;

uniform vec4 blending;  // 1 or 0: is in the world, covers what is behind

out vec4 fill;
out vec4 outline;
out vec2 texturePoint;
out vec2 edge;  // the outline's width and softness

vec4 premultiplied(vec4 straight) {
    return vec4(straight.rgb, blending.y) * straight.a * (1.0 - fogAt(depthOf(position)) * blending.x);
}

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    gl_Position.z *= blending.x;
    fill = premultiplied(color);
    outline = outlineShape.x > 0.0 ? premultiplied(outlineColor) : fill;
    texturePoint = uv;
    edge = outlineShape;
}
