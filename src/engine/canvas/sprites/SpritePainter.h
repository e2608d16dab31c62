#pragma once

#include <functional>
#include <vector>

#include "engine/canvas/sprites/Sprite.h"
#include "engine/core/Color.h"
#include "engine/render/Bitmap.h"

namespace Zelmor {

/// A shape as the distance from its edge, negative inside. Points are sprite pixels from the sprite's centre, y up.
/// Like a true distance, it changes no faster than the point moves; painting relies on that to skip far pixels.
using Shape2D = std::function<float(Vector2 point)>;

namespace Shapes2D {

Shape2D Circle(float radius, Vector2 center = {});
Shape2D Box(Vector2 size, float cornerRadius = 0, Vector2 center = {});
Shape2D Polygon(std::vector<Vector2> corners);
/// A line through the points, with round ends and joints.
Shape2D Stroke(std::vector<Vector2> points, float width);
/// With one point straight up.
Shape2D Star(int points, float outerRadius, float innerRadius);

/// Larger on every side, which rounds the corners; smaller for a negative amount.
Shape2D Grown(Shape2D shape, float amount);
/// A band along the shape's edge.
Shape2D Edge(Shape2D shape, float width);
Shape2D Moved(Shape2D shape, Vector2 offset);
/// Anticlockwise about the centre.
Shape2D Turned(Shape2D shape, float degrees);
Shape2D Union(std::vector<Shape2D> shapes);
Shape2D Intersection(Shape2D a, Shape2D b);
Shape2D Without(Shape2D shape, Shape2D hole);

}  // namespace Shapes2D

struct PaintLayer {
    Shape2D shape;
    Color color = kWhite;
    /// The width of the edge's fade, in pixels.
    float softness = 1;
};

/// Smooth-edged sprites, each painted when it is first drawn. The ready-made ones are white, to be tinted.
namespace SpritePainter {

/// Later layers lie over earlier ones.
SpritePtr Paint(Size size, std::vector<PaintLayer> layers);
/// What such a sprite shows, painted now.
Bitmap PaintLayers(Size size, const std::vector<PaintLayer>& layers);
SpritePtr PaintPixels(Size size, std::function<Color(Vector2 point)> colorAt);

/// These three are drawn in nine slices.
SpritePtr RoundedRectangle(int cornerRadius);
SpritePtr RoundedFrame(int cornerRadius, float thickness);
SpritePtr SoftRectangle(int fadeWidth);

SpritePtr Circle(int diameter);
SpritePtr Ring(int diameter, float thickness);
SpritePtr Star(int diameter, int points = 5);
SpritePtr Glow(int diameter);
/// Beams from the centre that fade outward.
SpritePtr Rays(int diameter, int count);

}  // namespace SpritePainter

}  // namespace Zelmor
