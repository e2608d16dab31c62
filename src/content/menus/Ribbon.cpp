/*
 * Builds a slanted-light banner from a card, three pale streaks and a title, and stores the parts
 * in the component that runs it. The streak is painted as a sprite in RibbonArt and shared by the
 * three images.
 */
#include "content/menus/Ribbon.h"

#include "content/Authored.h"
#include "content/kit/Panels.h"
#include "engine/canvas/sprites/SpritePainter.h"

namespace Zelmor {
namespace {

constexpr float kWidth = 1800;  // its ends stay off the widest screen
constexpr float kHeight = 210;

struct RibbonArt {
    // A slanted bar, 60 wide and leaning 120 to the right over its height of 174. It reaches 60
    // and 87 from the middle, just inside the 64 and 88 of the sprite.
    SpritePtr streak =
        SpritePainter::Paint({128, 176}, {{Shapes2D::Polygon({{-60, -87}, {0, -87}, {60, 87}, {0, 87}})}});
};

Ref<SceneObject> AddReflections(Kit::Parent ribbon) {
    auto reflections = Kit::AddNode(ribbon, "Reflections", Anchor::Center().Sized(kHeight));
    // The first entry names std::pair to fix the type for the other two.
    for (const auto& [x, width] : {std::pair{-190.0F, 170.0F}, {-70.0F, 90.0F}, {640.0F, 130.0F}}) {
        // The height leaves out both outlines and the lip, and the shift by half a lip centres the
        // streak on what remains.
        Kit::AddImage(reflections, "Streak", Authored<RibbonArt>().streak, kWhite.WithAlpha(0.2F),
                      Anchor::Center(x, Theme::kLip / 2).Sized(width, kHeight - 2 * Theme::kOutline - Theme::kLip));
    }
    return reflections;
}

}  // namespace

Ref<UIBandeauSuccessGameOver> AddRibbon(Kit::Parent parent, std::string title, const Anchor& anchor) {
    const Kit::Plate band = Kit::AddCard(parent, "Ribbon", anchor.Sized(kWidth, kHeight));
    // The band spans the screen and would otherwise catch taps meant for what lies under it.
    band.face->raycastTarget = false;
    band.object->AddComponent<CanvasGroup>();

    auto ribbon = band.object->AddComponent<UIBandeauSuccessGameOver>();
    ribbon->imagePanel = band.face;
    ribbon->imagePanelBorder = band.outline;
    ribbon->reflectImagesParent = AddReflections(band.object);
    ribbon->text = Kit::AddLabel(band.object, "Title", {std::move(title), Anchor::Center().Sized(960, 170), 124});
    return ribbon;
}

}  // namespace Zelmor
