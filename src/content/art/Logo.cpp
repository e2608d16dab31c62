/*
 * Builds the title logo and the splash backdrop out of images and labels, with sprites that are
 * painted once per run and shared through `LogoArt`. The logo's ladder and letters hang from one
 * inclined inner node, so the object that `AddLogo` returns is itself unrotated. Pieces that
 * overlap are added from back to front, so the order of the calls is part of the picture.
 */
#include "content/art/Logo.h"

#include <array>

#include "content/Authored.h"
#include "content/kit/Basics.h"
#include "engine/canvas/GraphicEffects.h"
#include "engine/canvas/sprites/SpritePainter.h"

namespace Zelmor {
namespace {

struct LogoArt {
    SpritePtr plank = SpritePainter::RoundedRectangle(32);
    SpritePtr disc = SpritePainter::Circle(256);
    SpritePtr glow = SpritePainter::Glow(128);
    SpritePtr rays = SpritePainter::Rays(384, 14);
};

struct Letter {
    const char* text;
    Vector2 position;
    float tilt;
    float size;
};

constexpr float kClimb = 7;  // degrees
const std::array<Letter, 6> kLetters{{{"Z", {-378, 78}, 3, 330},
                                      {"E", {-232, 56}, -3, 270},
                                      {"L", {-104, 64}, 2, 270},
                                      {"M", {52, 56}, -2, 270},
                                      {"O", {228, 64}, 3, 270},
                                      {"R", {384, 56}, -4, 270}}};

void AddGradient(const Ref<Graphic>& graphic, Color top, Color bottom) {
    const auto gradient = graphic->Owner().AddComponent<GradientEffect>();
    gradient->topColor = top;
    gradient->bottomColor = bottom;
}

// The outline is the plank's own sprite in ink, 20 wider and 26 taller, and 3 lower. It therefore
// shows 10 at the sides and the top but 16 at the bottom, as a slight shadow.
void AddPlank(const Ref<SceneObject>& ladder, Vector2 position, Vector2 size, Color top, Color bottom) {
    constexpr float kOutline = 20;
    const SpritePtr& sprite = Authored<LogoArt>().plank;
    const Anchor place = Anchor::Center(position.x, position.y);
    Kit::AddImage(ladder, "Outline", sprite, Theme::kInk,
                  place.Moved(0, -3).Sized(size.x + kOutline, size.y + kOutline + 6));
    AddGradient(Kit::AddImage(ladder, "Wood", sprite, kWhite, place.Sized(size.x, size.y)), top, bottom);
}

void AddLadder(const Ref<SceneObject>& logo) {
    const auto ladder = Kit::AddNode(logo, "Ladder", Anchor::Center(0, -158).Sized(900, 150));
    // Seven rungs, 118 apart, have their centres from -354 to 354, well inside rails that reach
    // 440 each way.
    for (int rung = -3; rung <= 3; ++rung) {
        AddPlank(ladder, {static_cast<float>(rung) * 118, 0}, {30, 110}, Color::Hex(0xE39A4B), Color::Hex(0xFFD79A));
    }
    // The rails come after the rungs to cover their ends: a rung ends at 55 from the middle, and a
    // rail spans 38 to 70.
    for (const float side : {54.0F, -54.0F}) {
        AddPlank(ladder, {0, side}, {880, 32}, Color::Hex(0xFFB866), Color::Hex(0xE07B2E));
    }
}

void AddLetter(const Ref<SceneObject>& logo, const Letter& letter) {
    const Anchor place = Anchor::Center(letter.position.x, letter.position.y).Sized(letter.size, 0.7F * letter.size);
    const auto text = Kit::AddLabel(logo, letter.text, {.text = letter.text, .anchor = place, .size = letter.size});
    // The box is only 0.7 of the letter's size in height, 231 for a size of 330, so fitting the
    // text to it could make the letter smaller.
    text->style.shrinkToFit = false;
    text->style.outlineWidth = 0.075F;
    text->style.outlineDrop = 0.06F;
    // Adds to the slope's own turn: the "Z" ends up at 3 + 7 = 10 degrees.
    text->Owner().SetLocalEulerAngles({0, 0, letter.tilt});
    AddGradient(text, Color::Hex(0xFFF7A0), Color::Hex(0xFFA514));
}

/// A row of discs that rises from the bottom edge, wide enough for any screen.
void AddCloudBank(const Ref<SceneObject>& scenery, float height, float shift, Color color) {
    constexpr std::array kSizes{430.0F, 300.0F, 380.0F, 270.0F, 350.0F, 460.0F, 320.0F};
    const auto bank = Kit::AddNode(scenery, "Clouds");
    for (int puff = 0; puff < Count(kSizes); ++puff) {
        // The middle disc, puff 3, stands at `shift`. Discs farther out are raised: with a shift
        // of 110 the first is at -580 and about 81 higher than `height`.
        const float x = static_cast<float>(puff - 3) * 230 + shift;
        const Anchor place = Anchor::Bottom(height + std::abs(x) * 0.14F, x).Sized(kSizes[puff]);
        Kit::AddImage(bank, "Puff", Authored<LogoArt>().disc, color, place);
    }
    // Fills the gaps under the discs. It is centred at half the height and is 60 taller, so for a
    // height of 190 it runs from -30 to 220.
    Kit::AddImage(bank, "Base", nullptr, color, Anchor::Bottom(height / 2).Across(height + 60));
}

}  // namespace

Ref<SceneObject> AddLogo(const Ref<SceneObject>& parent, const Anchor& anchor) {
    auto logo = Kit::AddNode(parent, "Logo", anchor.Sized(960, 480));
    const auto slope = Kit::AddNode(logo, "Slope");
    slope->SetLocalEulerAngles({0, 0, kClimb});
    AddLadder(slope);
    // Goes from the last letter to the first, so that each overlaps its right-hand neighbour. The
    // test comes before the decrement, so the body sees 5 down to 0 and the unsigned index never
    // wraps inside it.
    for (std::size_t index = kLetters.size(); index-- > 0;) AddLetter(slope, kLetters[index]);
    return logo;
}

Ref<SceneObject> AddSplashScenery(const Ref<SceneObject>& parent) {
    const LogoArt& art = Authored<LogoArt>();
    auto scenery = Kit::AddNode(parent, "Scenery");
    AddGradient(Kit::AddImage(scenery, "Haze", nullptr, Color::Hex(0xB5EBFF)), kWhite.WithAlpha(0), kWhite);
    // Rays and glow take their place from `SplashLogoPlace`, so they stay behind the logo if that
    // moves.
    Kit::AddImage(scenery, "Rays", art.rays, kWhite.WithAlpha(0.22F), SplashLogoPlace().Sized(2000));
    Kit::AddImage(scenery, "Glow", art.glow, kWhite.WithAlpha(0.55F), SplashLogoPlace().Sized(1300, 1000));
    // The higher, bluer bank goes first and so lies behind the white one.
    AddCloudBank(scenery, 190, 110, Color::Hex(0xDDF4FF));
    AddCloudBank(scenery, 50, -20, kWhite);
    return scenery;
}

}  // namespace Zelmor
