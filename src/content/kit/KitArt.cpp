/*
 * Paints the kit's shapes and icons from plain geometry, with the origin in the middle and y
 * upwards. Small functions combine circles, boxes and strokes into one shape; `Inked` or
 * `PaintRaised` turns that into layers, painted from back to front. The constructors fill the two
 * sets, which `Shapes` and `Icons` hand out by reference. Raised shapes are painted in
 * near-whites, because a tint multiplies them and has to keep their shading.
 */
#include "content/kit/KitArt.h"

#include "content/Authored.h"
#include "content/kit/Theme.h"

namespace Zelmor::Kit {
namespace {

using namespace Shapes2D;

// Half of this is 68. A sign that reaches 54 from the centre needs 8 more for its outline and 4
// for the drop below, 66 in all.
const Size kIconSize{136, 136};
constexpr float kSignOutline = 8;

// What a tint is multiplied by on the parts of a raised shape.
constexpr Color kLipShade{0.68F, 0.66F, 0.76F, 1};
constexpr Color kFaceShade{0.93F, 0.93F, 0.94F, 1};

// The face is the part of the body that its copy, raised by `lip`, also covers, which leaves a
// dark lip of that height at the bottom. The shine is the top strip that a copy lowered by 0.6 of
// the lip leaves bare: 8.4 for a lip of 14.
SpritePtr PaintRaised(Size size, const Shape2D& body, float lip) {
    const Shape2D face = Intersection(body, Moved(body, {0, lip}));
    const Shape2D shine = Without(face, Moved(body, {0, -0.6F * lip}));
    return SpritePainter::Paint(size, {{body, kLipShade}, {face, kFaceShade}, {shine, kWhite}});
}

SpritePtr WithBorder(SpritePtr sprite, Vector2 border) {
    sprite->border = border;
    return sprite;
}

std::vector<PaintLayer> Inked(const Shape2D& shape, Color color) {
    // The second copy, 4 lower, makes the outline heavier at the bottom, 12 against 8. Callers may
    // append further layers on top.
    const Shape2D outline = Grown(shape, kSignOutline);
    return {{Union({outline, Moved(outline, {0, -4})}), Theme::kInk}, {shape, color}};
}

/// Anticlockwise, in degrees from the right.
Shape2D Arc(Vector2 center, float radius, float from, float to, float width) {
    constexpr int kSegments = 16;
    std::vector<Vector2> points;
    // Both ends are included, so 16 segments take 17 points. Angles may pass 360, as in the retry
    // sign, which runs from 80 to 365.
    for (int index = 0; index <= kSegments; ++index) {
        const float angle = Lerp(from, to, static_cast<float>(index) / kSegments) * kDegreesToRadians;
        points.push_back(center + radius * Vector2(std::cos(angle), std::sin(angle)));
    }
    return Stroke(std::move(points), width);
}

Shape2D Cross(float reach, float width) {
    return Union({Stroke({{-reach, 0}, {reach, 0}}, width), Stroke({{0, -reach}, {0, reach}}, width)});
}

Shape2D Triangle(float size) {
    // The growth rounds the corners and adds 0.3 of `size` on every side, so the shape reaches 1.3
    // times `size` to the right.
    return Grown(Polygon({{-0.6F * size, size}, {size, 0}, {-0.6F * size, -size}}), 0.3F * size);
}

Shape2D Gear() {
    std::vector<Shape2D> parts{Circle(39)};
    for (const float degrees : {0.0F, 45.0F, 90.0F, 135.0F}) parts.push_back(Turned(Box({104, 22}, 6), degrees));
    // Each bar crosses the centre and gives two opposite teeth, eight in all, which stand 13 out
    // of the disc. The hole is cut last, or the bars would fill it.
    return Without(Union(std::move(parts)), Circle(18));
}

Shape2D Padlock() {
    const Shape2D shackle = Edge(Box({46, 70}, 23, {0, 10}), 14);
    const Shape2D keyhole = Stroke({{0, -10}, {0, -26}}, 15);
    // The box keeps the shackle's part above 0. The body reaches up to 13 and so hides the cut
    // ends.
    return Union({Intersection(shackle, Box({80, 60}, 0, {0, 30})), Without(Box({84, 62}, 14, {0, -18}), keyhole)});
}

Shape2D Speaker() {
    return Grown(Polygon({{-46, 12}, {-30, 12}, {-6, 34}, {-6, -34}, {-30, -12}, {-46, -12}}), 6);
}

Shape2D Notes() {
    return Union({Stroke({{-16, -28}, {-16, 34}, {36, 44}, {36, -18}}, 13), Stroke({{-14, 26}, {34, 36}}, 16),
                  Circle(18, {-28, -30}), Circle(18, {24, -20})});
}

Shape2D Phone() {
    return Without(Box({52, 94}, 12), Box({32, 60}, 4, {0, 5}));
}

Shape2D Buzz() {
    const Shape2D zigzag = Stroke({{44, 27}, {52, 14}, {44, 0}, {52, -14}, {44, -27}}, 8);
    return Union({zigzag, Turned(zigzag, 180)});
}

SpritePtr PaintCoin() {
    constexpr Color kRim = Color::Hex(0xF59A0B);
    std::vector<PaintLayer> layers = Inked(Circle(54), kRim);
    // The raised copy leaves a crescent of the rim's colour, 7 high, along the lower edge.
    layers.push_back({Intersection(Circle(54), Circle(54, {0, 7})), Theme::kGold});
    layers.push_back({Circle(37, {0, 2}), kRim});
    layers.push_back({Grown(Star(5, 23, 11), 5), Color::Hex(0xFFEE8A)});
    layers.push_back({Arc({0, 2}, 45, 105, 155, 6), kWhite.WithAlpha(0.85F)});
    return SpritePainter::Paint(kIconSize, std::move(layers));
}

SpritePtr PaintStar() {
    const Shape2D star = Moved(Grown(Star(5, 48, 25), 8), {0, -3});
    std::vector<PaintLayer> layers = Inked(star, Color::Hex(0xFFAE1A));
    layers.push_back({Intersection(star, Moved(star, {0, 8})), Theme::kGold});
    return SpritePainter::Paint(kIconSize, std::move(layers));
}

}  // namespace

// The borders of the raised shapes must hold the whole corner, or stretching would distort it. For
// `raised`, 1 of margin, a radius of 41 and the lip of 14 make 56 from the bottom; a strip of 8 by
// 8 is left in the middle to stretch.
ShapeSprites::ShapeSprites()
    : rounded(SpritePainter::RoundedRectangle(46)),
      frame(SpritePainter::RoundedFrame(46, 10)),
      raised(WithBorder(PaintRaised({96, 120}, Box({94, 118}, 41), Theme::kLip), {44, 56})),
      pill(SpritePainter::RoundedRectangle(61)),
      glossyPill(WithBorder(PaintRaised({136, 128}, Box({134, 126}, 63), 26), {64, 63})),
      softShadow(SpritePainter::SoftRectangle(60)),
      circle(SpritePainter::Circle(192)),
      raisedCircle(PaintRaised({160, 160}, Circle(79), Theme::kLip)),
      ring(SpritePainter::Ring(192, 24)),
      star(SpritePainter::Star(160)),
      glow(SpritePainter::Glow(128)),
      rays(SpritePainter::Rays(512, 12)) {}

// `inText` shares the coin, star and video sprites, so it has to stay declared after them: members
// are initialised in the order of their declaration. In `retry`, the arrowhead sits on the arc's
// end at 80 degrees and points clockwise into the gap.
IconSprites::IconSprites()
    : coin(PaintCoin()),
      star(PaintStar()),
      video(PaintSign(Without(Box({108, 82}, 22), Moved(Triangle(19), {-2, 0})))),
      play(PaintSign(Triangle(36))),
      retry(PaintSign(Union({Arc({0, -3}, 36, 80, 365, 21), Moved(Turned(Triangle(17), -18), {15, 31})}))),
      close(PaintSign(Turned(Cross(42, 26), 45))),
      check(PaintSign(Stroke({{-37, -2}, {-12, -28}, {38, 30}}, 27))),
      plus(PaintSign(Cross(36, 28))),
      left(PaintSign(Stroke({{14, 37}, {-22, 0}, {14, -37}}, 28))),
      right(PaintSign(Stroke({{-14, 37}, {22, 0}, {-14, -37}}, 28))),
      up(PaintSign(Grown(Polygon({{0, 45}, {38, 2}, {14, 2}, {14, -42}, {-14, -42}, {-14, 2}, {-38, 2}}), 7))),
      pin(PaintSign(Without(Union({Circle(36, {0, 16}), Grown(Polygon({{-26, 0}, {26, 0}, {0, -44}}), 5)}),
                            Circle(15, {0, 16})))),
      gear(PaintSign(Gear())),
      lock(PaintSign(Padlock())),
      soundOn(PaintSign(Union({Speaker(), Arc({0, 0}, 24, -42, 42, 11), Arc({0, 0}, 47, -45, 45, 11)}))),
      soundOff(PaintSign(Union({Speaker(), Moved(Turned(Cross(19, 12), 45), {33, 0})}))),
      music(PaintSign(Notes())),
      phone(PaintSign(Phone())),
      vibration(PaintSign(Union({Phone(), Buzz()}))),
      inText(std::make_shared<SpriteSheet>(SpriteSheet{{"CoinUI", coin}, {"Star", star}, {"Video", video}})) {}

const ShapeSprites& Shapes() {
    return Authored<ShapeSprites>();
}

const IconSprites& Icons() {
    return Authored<IconSprites>();
}

SpritePtr PaintSign(const Shape2D& shape, Color color) {
    return SpritePainter::Paint(kIconSize, Inked(shape, color));
}

}  // namespace Zelmor::Kit
