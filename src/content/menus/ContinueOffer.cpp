/*
 * Builds the continue screen and stores in the component's fields the parts it works with.
 * AddContinueScreen makes the object, then adds the dim, the offer card and the countdown panel
 * one after the other. The offer and the countdown each get a canvas group, so either can be shown
 * without the other.
 */
#include "content/menus/ContinueOffer.h"

#include "content/kit/Buttons.h"

namespace Zelmor {
namespace {

/// The video sign on a disc, inside the ring that runs out.
void AddClock(ContinueScreen& screen, Kit::Parent card) {
    const auto clock = Kit::AddNode(card, "Clock", Anchor::Top(350).Sized(420));
    Kit::AddImage(clock, "Outline", Kit::Shapes().circle, Theme::kInk, Anchor::Fill(-Theme::kOutline));
    Kit::AddImage(clock, "Track", Kit::Shapes().circle, Theme::kGold);
    screen.imageCountDownPopUpContinue = Kit::AddImage(clock, "Elapsed", Kit::Shapes().circle, Theme::kWell);
    // Radial filling sweeps this disc over the gold track. The video disc on top is inset by 44,
    // so the sweep is seen as a ring.
    screen.imageCountDownPopUpContinue->fillMethod = FillMethod::Radial;

    const Kit::Plate disc = Kit::AddDisc(clock, "Watch", Anchor::Fill(44), Theme::kVideo);
    // AddClock runs before the YES button is made, so this disc is the first entry of buttonYES
    // and the YES button the second.
    screen.buttonYES.push_back(Kit::MakeButton(disc.face));
    disc.face->Owner().name = "Film";
    screen.imageFilm = Kit::AddIcon(disc.object, "Sign", Kit::Icons().video, Anchor::Center(0, 8).Sized(190))->Owner();
}

void AddOffer(ContinueScreen& screen) {
    screen.canvasGroupAskForContinue = Kit::AddGroup(screen.Owner(), "Offer");
    const Ref<SceneObject> offer = screen.canvasGroupAskForContinue->Owner();
    const auto card = Kit::AddCard(offer, "Card", Anchor::Center(0, 60).Sized(840, 860)).object;
    Kit::AddBanner(card, "Banner", "CONTINUE?", Anchor::Top(10));
    AddClock(screen, card);
    screen.buttonYES.push_back(Kit::AddVideoButton(card, "Yes", "YES", Anchor::Bottom(150)).button);
    // NO has a group of its own, so it can be faded or blocked apart from the rest of the card.
    screen.buttonNoCanvasGroup = Kit::AddGroup(card, "Refusal");
    screen.buttonNO = Kit::AddTextButton(screen.buttonNoCanvasGroup->Owner(), "No", "NO", Anchor::Bottom(-100)).button;
}

void AddCountdown(ContinueScreen& screen) {
    screen.parentCountdown = Kit::AddGroup(screen.Owner(), "Countdown Panel");
    // The image has no sprite and a clear colour: it only gives the button an area to be tapped.
    screen.buttonCountdown = Kit::MakeButton(Kit::AddImage(screen.parentCountdown->Owner(), "Countdown", {}, kClear));
    screen.textCountdown = Kit::AddLabel(screen.buttonCountdown->Owner(), "Count",
                                         {.anchor = Anchor::Center().Sized(860, 480), .size = 360});
}

}  // namespace

Ref<ContinueScreen> AddContinueScreen(Kit::Parent parent) {
    const auto object = Kit::AddNode(parent, "Continue Screen");
    // Switched off before anything is added, so that a half-built screen is not seen.
    object->SetActive(false);
    auto screen = object->AddComponent<ContinueScreen>();
    Kit::AddDim(object);
    AddOffer(*screen);
    AddCountdown(*screen);
    return screen;
}

}  // namespace Zelmor
