/*
 * Paints the sprites for rewards out of simple shapes, once, when RewardArt is constructed. Each
 * painter stacks coloured shapes in a Drawing, in a square of 128 with its origin in the middle
 * and y pointing up, so what is drawn must stay within 64 of the centre. Paint then scales the
 * stack to the wanted pixel size. The colours, ink outline and lower lip are shared, which keeps
 * the coins, key and chest in one style.
 */
#include "content/rewards/RewardArt.h"

#include <array>

#include "content/kit/KitArt.h"
#include "content/kit/Theme.h"

namespace Zelmor {
namespace {

using namespace Shapes2D;

constexpr Color kDarkGold = Color::Hex(0xF59A0B);
constexpr Color kPaleGold = Color::Hex(0xFFEE8A);
constexpr Color kWood = Color::Hex(0xC8692F);
constexpr Color kDarkWood = Color::Hex(0x8F4220);

/// Layers in the manner of the kit's icons, drawn in a square of 128 and painted larger.
class Drawing {
public:
    // Layers are kept in the order they are added, and later ones cover earlier ones.
    Drawing& Fill(Shape2D shape, Color color) {
        layers.push_back({std::move(shape), color});
        return *this;
    }
    Drawing& Inked(const Shape2D& shape, Color color) {
        return Fill(Grown(shape, 3.5F), Theme::kInk).Fill(shape, color);
    }
    /// With a darker lower lip.
    Drawing& Raised(const Shape2D& shape, Color color, Color lip) {
        // The lip colour fills the whole shape, then the face covers only the part that overlaps a
        // copy moved up by 4. The chest's rim, from -11.5 to -2.5, gets its face from -7.5 up and
        // shows the lip below that.
        return Inked(shape, lip).Fill(Intersection(shape, Moved(shape, {0, 4})), color);
    }

    SpritePtr Paint(int side) const {
        const float scale = static_cast<float>(side) / 128;
        std::vector<PaintLayer> scaled = layers;
        for (PaintLayer& layer : scaled) {
            // A shape gives a distance for a point, so the point is brought down to drawing size
            // and the answer scaled back up to pixels. At side 320 the scale is 2.5, and a
            // distance of 2 becomes 5. The old shape is captured by value because the new function
            // replaces it.
            layer.shape = [shape = layer.shape, scale](Vector2 point) { return shape(point / scale) * scale; };
        }
        return SpritePainter::Paint({side, side}, std::move(scaled));
    }

private:
    std::vector<PaintLayer> layers;
};

void DrawFacingCoin(Drawing& drawing, Vector2 at, float radius) {
    drawing.Raised(Circle(radius, at), Theme::kGold, kDarkGold)
        .Fill(Circle(0.68F * radius, at + Vector2(0, 1)), kDarkGold)
        .Fill(Moved(Grown(Star(5, 0.42F * radius, 0.2F * radius), 0.09F * radius), at + Vector2(0, 1)), kPaleGold);
}

/// Coins seen from their edges.
void DrawPile(Drawing& drawing, Vector2 foot, int count) {
    constexpr Vector2 kCoin{40, 12};
    for (int index = 0; index < count; ++index) {
        // The foot is the middle of the lowest coin. Coins are 12 high and 14.5 apart, so the gap
        // of 2.5 is filled by the 3.5 outline of the coin above. Seven coins from -36 reach 60.5
        // with their outline; an eighth would leave the square.
        const Vector2 at = foot + Vector2(index % 2 == 0 ? -1.5F : 1.5F, 14.5F * static_cast<float>(index));
        drawing.Raised(Box(kCoin, 5, at), Theme::kGold, kDarkGold)
            .Fill(Box({13, 3}, 1.5F, at + Vector2(-8, 2)), kPaleGold);
    }
}

SpritePtr PaintFewCoins() {
    Drawing drawing;
    DrawFacingCoin(drawing, {20, 12}, 33);
    DrawFacingCoin(drawing, {-17, -11}, 36);
    return drawing.Paint(160);
}

SpritePtr PaintCoinStack() {
    Drawing drawing;
    DrawPile(drawing, {25, -38}, 6);
    DrawPile(drawing, {-22, -38}, 4);
    DrawFacingCoin(drawing, {-6, -25}, 27);
    return drawing.Paint(160);
}

SpritePtr PaintCoinHeap() {
    Drawing drawing;
    DrawPile(drawing, {0, -36}, 7);
    DrawPile(drawing, {-37, -42}, 4);
    DrawPile(drawing, {37, -42}, 5);
    DrawFacingCoin(drawing, {-2, -31}, 27);
    return drawing.Paint(320);
}

SpritePtr PaintKey() {
    const Shape2D bow = Without(Circle(25, {-35, 0}), Circle(11, {-37, 0}));
    const Shape2D key =
        Union({bow, Box({76, 16}, 6, {23, 0}), Box({12, 26}, 4, {50, -12}), Box({12, 22}, 4, {30, -10})});
    // The key is laid out along the x axis and turned before it is raised, so the lip falls at the
    // bottom of the picture and not along one side of the key.
    return Drawing().Raised(Turned(key, -40), Theme::kGold, kDarkGold).Paint(160);
}

constexpr int kChestSide = 320;
constexpr float kChestWidth = 104;

void DrawStraps(Drawing& drawing, const Shape2D& wood) {
    // Both the straps and their ink margin are cut to the wood, so they follow its rounded corners
    // and never spill over its outline.
    const Shape2D straps = Intersection(wood, Union({Box({13, 128}, 0, {-32, 0}), Box({13, 128}, 0, {32, 0})}));
    drawing.Fill(Intersection(wood, Grown(straps, 2)), Theme::kInk).Fill(straps, Theme::kGold);
}

SpritePtr PaintChestBox() {
    const Shape2D box = Box({kChestWidth - 6, 48}, 8, {0, -28});
    Drawing drawing;
    drawing.Raised(box, kWood, kDarkWood).Fill(Box({kChestWidth - 6, 2}, 0, {0, -31}), kDarkWood);
    DrawStraps(drawing, box);
    return drawing.Raised(Box({kChestWidth, 9}, 4, {0, -7}), Theme::kGold, kDarkGold)
        .Raised(Box({22, 27}, 7, {0, -11}), Theme::kGold, kDarkGold)
        .Fill(Union({Circle(4, {0, -7}), Box({4, 10}, 2, {0, -12})}), Theme::kInk)
        .Paint(kChestSide);
}

SpritePtr PaintChestLid() {
    // The tall rounded box runs from -40 to 40 and the second box cuts it off at -4. That leaves
    // round corners at the top only and a flat bottom, exactly at the height where the chest box's
    // wood ends.
    const Shape2D lid = Intersection(Box({kChestWidth, 80}, 26, {0, 0}), Box({128, 60}, 0, {0, 26}));
    Drawing drawing;
    drawing.Inked(lid, kWood.Shaded(1.12F))
        .Fill(Box({kChestWidth, 2}, 0, {0, 14}), kDarkWood)
        .Fill(Box({30, 5}, 2.5F, {-4, 32}), kWhite.WithAlpha(0.45F));
    DrawStraps(drawing, lid);
    return drawing.Paint(kChestSide);
}

SpritePtr PaintOpenLid() {
    // This reaches down to -11, behind the box, so it depends on the box being drawn over it.
    return Drawing()
        .Inked(Box({kChestWidth - 6, 62}, 16, {0, 20}), kDarkGold)
        .Inked(Box({kChestWidth - 26, 44}, 9, {0, 18}), kDarkWood.Shaded(0.6F))
        .Paint(kChestSide);
}

SpritePtr PaintWheelCursor() {
    // The tip ends at 59 after growing and at 62.5 with its outline, just inside the square.
    const Shape2D needle = Grown(Polygon({{0, 15}, {56, 0}, {0, -15}}), 3);
    return Drawing().Inked(Union({needle, Circle(25)}), kWhite).Inked(Circle(12), Theme::kGold).Paint(320);
}

SpritePtr PaintWheelIcon() {
    constexpr std::array kColors{Theme::kAccent, Theme::kGold, Theme::kGo, kWhite};
    const Shape2D disc = Circle(54);
    // The wedge spans 45 degrees and reaches 80, well past the disc's radius of 54, so the
    // intersection gives it a round rim. Eight turns close the circle, and with four colours the
    // wedges facing each other match.
    const Shape2D wedge = Polygon({{0, 0}, {80, 0}, {80, 80}});
    Drawing drawing;
    drawing.Fill(Grown(disc, 8), Theme::kInk);
    for (int index = 0; index < 8; ++index) {
        drawing.Fill(Intersection(disc, Turned(wedge, 45 * static_cast<float>(index))),
                     kColors[index % kColors.size()]);
    }
    return drawing.Fill(Circle(16), Theme::kInk).Fill(Circle(9), kWhite).Paint(128);
}

}  // namespace

// The spinner is a ring with the quarter where x and y are both positive cut away: a box of 80
// centred on (40, 40) covers exactly that corner.
RewardArt::RewardArt()
    : coinFew(PaintFewCoins()),
      coinStack(PaintCoinStack()),
      coinHeap(PaintCoinHeap()),
      key(PaintKey()),
      chestBox(PaintChestBox()),
      chestLid(PaintChestLid()),
      chestOpenLid(PaintOpenLid()),
      spinner(Kit::PaintSign(Without(Edge(Circle(36), 18), Box(Vector2(80), 0, Vector2(40))))),
      wheelDisc(SpritePainter::Circle(512)),
      wheelCursor(PaintWheelCursor()),
      wheelIcon(PaintWheelIcon()) {}

const SpritePtr& RewardArt::Coins(int amount) const {
    // The limits belong to the larger picture: 39 gives the few coins, 40 and 99 the stack, 100
    // the heap. The result refers to a member, so it lives only as long as this object.
    if (amount >= 100) return coinHeap;
    return amount >= 40 ? coinStack : coinFew;
}

}  // namespace Zelmor
