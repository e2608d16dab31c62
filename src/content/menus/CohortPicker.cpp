/*
 * Puts a round button in the start screen's lower left corner, along with a wide chooser for test
 * groups. The chooser is built first because the picker on the corner button holds a reference to
 * it. Taps reach each component through its button's `onClick`, while the picker also listens to
 * two flow channels and is given the `cohortChosen` event.
 */
#include "content/menus/CohortPicker.h"

#include "content/Authored.h"
#include "content/Create.h"
#include "content/Listen.h"
#include "content/framework/FlowChannels.h"
#include "content/kit/Buttons.h"
#include "content/menus/Screens.h"
#include "ui/cohort_picker/ButtonABTest.h"

namespace Zelmor {
namespace {

struct PickerChannels {
    PickerChannels() { Create(cohortChosen, "Channels/Menus/cohortChosen"); }

    Ref<TXGameEvent> cohortChosen;
};

// Both pieces are placed from this height, so a change moves the corner button and the chooser
// together.
constexpr float kHeight = 180;

Ref<ButtonValidateABTest> AddChooser(Kit::Parent layer) {
    const auto group = Kit::AddGroup(layer, "Chooser", Anchor::Bottom(kHeight + 110, 60).Sized(840, 200));
    auto chooser = group->Owner().AddComponent<ButtonValidateABTest>();
    chooser->canvasGroup = group;
    // The button gets no label of its own, because the caption, the arrow and the group's name are
    // laid out on it by hand.
    const Kit::ButtonParts next = Kit::AddButton(group->Owner(), "NextCohort", {.anchor = Anchor::Fill()});
    Kit::AddLabel(next.object, "Caption", {"TEST GROUP", Anchor::Top(52), Theme::kSmallText, Theme::kInk});
    Kit::AddIcon(next.object, "Arrow", Kit::Icons().right, Anchor::Right(80, 6).Sized(90));
    chooser->text = Kit::AddLabel(next.object, "Cohort", {.anchor = Anchor::Bottom(80).Sized(580, 0)});
    next.button->onClick.Add(chooser, &ButtonValidateABTest::OnClicked);
    return chooser;
}

}  // namespace

void AddCohortPicker(Kit::Parent interfaceRoot) {
    const auto layer = AddStartScreenLayer(interfaceRoot, "Cohort Picker");
    // One above the start screen, so that the picker is drawn over it. The layer must already have
    // a canvas.
    layer->GetComponent<Canvas>()->sortingOrder = ScreenOrder::kStartScreen + 1;
    const auto chooser = AddChooser(layer);

    const auto corner =
        Kit::AddImage(layer, "CohortPicker", {}, kClear, Anchor::BottomLeft(70, kHeight).Sized(Theme::kSmallestTarget));
    const auto picker = corner->Owner().AddComponent<ButtonABTest>();
    picker->canvasGroup = corner->Owner().AddComponent<CanvasGroup>();
    picker->buttonValidateABTest = chooser;
    picker->onClickedButtonAbTestEvent = Authored<PickerChannels>().cohortChosen;
    const Kit::Plate disc = Kit::AddDisc(corner->Owner(), "Disc", Anchor::Fill(), Theme::kGo);
    Kit::AddIcon(disc.object, "Icon", Kit::Icons().check, Anchor::Center(0, 4).Sized(76));
    picker->text = Kit::AddLabel(disc.object, "Label", {"", Anchor::Bottom(-6).Sized(130, 0), Theme::kSmallText});
    // The disc would otherwise take the taps; without it they land on the clear image behind,
    // which carries the button and is 120 square.
    disc.face->raycastTarget = false;
    Kit::MakeButton(corner)->onClick.Add(picker, &ButtonABTest::OnClicked);

    const auto& channels = Authored<FlowChannels>();
    // The channels are connected last, when the picker already has its group, chooser, event and
    // text.
    Listen(layer, channels.gameHasStartedEvent).Add(picker, &ButtonABTest::OnGameStarted);
    Listen(layer, channels.onGameManagerStarted).Add(picker, &ButtonABTest::OnGameManagerStarted);
}

}  // namespace Zelmor
