/*
 * Builds the fever gauge as two siblings under one node: a container with the bar and its badge,
 * which takes no input, and a button group that does. AddFeverGauge fills the fields of
 * UIPanelFever from both and gives it the shared switch and the event of a started fever. Colours
 * and the icon of the badge come from the kit's theme and from MenuSettings.
 */
#include "content/menus/FeverGauge.h"

#include "content/Authored.h"
#include "content/Create.h"
#include "content/kit/Buttons.h"
#include "content/kit/Indicators.h"
#include "content/kit/KitArt.h"
#include "content/kit/Panels.h"
#include "content/menus/MenuSettings.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "ui/fever/ButtonFever.h"
#include "ui/fever/UIPanelFever.h"

namespace Zelmor {
namespace {

// Created by name and fetched through Authored; useFever starts as true.
struct FeverAssets {
    FeverAssets() {
        Create(useFever, "Menus/useFever", true);
        Create(feverTriggered, "Menus/feverTriggered");
    }

    Ref<GlobalBool> useFever;
    Ref<TXGameEvent> feverTriggered;
};

Ref<UIPanelContainer> AddContainer(SceneObject& gauge) {
    const Ref<CanvasGroup> group = Kit::AddGroup(gauge, "Gauge");
    // The gauge is for looking at only: with both flags off, taps go through it to whatever lies
    // behind.
    group->interactable = false;
    group->blocksRaycasts = false;
    auto container = group->Owner().AddComponent<UIPanelContainer>();
    container->canvasGroup = group;
    container->canvas = Kit::NestCanvas(group->Owner());
    container->gameObject = group->Owner();
    return container;
}

Ref<ButtonFever> AddFeverButton(SceneObject& gauge) {
    const Ref<CanvasGroup> group = Kit::AddGroup(gauge, "Fever Button", Anchor::Center().Sized(210));
    auto button = group->Owner().AddComponent<ButtonFever>();
    button->feverButtonCanvasGroup = group;
    // Rays and disc both hang from this node, so moving or scaling it carries the whole button
    // while the group around it stays in place.
    button->imageParent = Kit::AddNode(group->Owner(), "Lift");
    // Added before the disc, so the rays lie behind it. The negative inset lets them stick out by
    // 70 on each side: 350 across for a button of 210.
    button->imageRayon = Kit::AddImage(button->imageParent, "Rays", Kit::Shapes().rays, kWhite, Anchor::Fill(-70));
    button->rayonFadeBack = button->imageRayon->Owner();
    const Kit::Plate disc = Kit::AddDisc(button->imageParent, "Fever", Anchor::Fill(), Theme::kAccent);
    button->imageBorder = disc.outline;
    button->imageBack = disc.face;
    disc.face->Owner().name = "Fever";
    // No sprite is given here, unlike the badge's flame in AddFeverGauge, which takes its sprite
    // from the settings at once.
    button->iconFever = Kit::AddIcon(disc.object, "Flame", nullptr, Anchor::Fill(40));
    button->triggerButtons = {Kit::MakeButton(disc.face)};
    return button;
}

}  // namespace

Ref<UIPanelFever> AddFeverGauge(Kit::Parent parent, const Anchor& anchor) {
    const auto object = Kit::AddNode(parent, "Fever Gauge", anchor);
    auto gauge = object->AddComponent<UIPanelFever>();
    gauge->useFever = Authored<FeverAssets>().useFever;
    gauge->onFeverTriggered = Authored<FeverAssets>().feverTriggered;
    gauge->container = AddContainer(*object);

    const Kit::ProgressBar bar =
        Kit::AddProgressBar(gauge->container->gameObject, "Bar", Anchor::Center(40, 0).Across(90, 120));
    gauge->imageBorder = bar.outline;
    gauge->imageBack = bar.track;
    gauge->imageFill = bar.fill;
    gauge->imageFill->color = kWhite;  // under the settings' colour ramp
    gauge->text = bar.label;
    gauge->text->SetText("FEVER");
    const Kit::Plate badge =
        Kit::AddDisc(gauge->container->gameObject, "Badge", Anchor::Left(90).Sized(150), Theme::kAlert);
    Kit::AddIcon(badge.object, "Flame", Authored<MenuSettings>().fever->feverIcon, Anchor::Fill(28));

    // Goes on the gauge's node and not in the container, whose group would keep taps from it.
    gauge->buttonFever = AddFeverButton(*object);
    return gauge;
}

}  // namespace Zelmor
