/*
 * Builds a bare screen with a card whose button opens the offer to continue, and keeps count of
 * the answers. On a click the toggle's state goes into the offer first, then the offer is shown
 * with a callback that leads to the tally. The tally rewrites its label after each answer, so the
 * counts last as long as the scene.
 */
#include "content/test_scenes/ContinueScene.h"

#include "content/Authored.h"
#include "content/framework/SharedValues.h"
#include "content/kit/Buttons.h"
#include "content/kit/Inputs.h"
#include "content/menus/ContinueOffer.h"
#include "framework/services/TXAnalytics.h"

namespace Zelmor {
namespace {

class AnswerTally : public Component {
public:
    explicit AnswerTally(const Ref<Text>& label) : label(label) { Show(); }

    void Add(bool continues) {
        // The conditional yields the counter itself, not a copy, so the increment changes the
        // member.
        ++(continues ? continued : refused);
        Show();
    }

private:
    void Show() const { label->SetText(fmt::format("Continued {}, refused {}", continued, refused)); }

    Ref<Text> label;
    int continued = 0;
    int refused = 0;
};

}  // namespace

void BuildContinueScene() {
    SceneObject::Create("Analytics")->AddComponent<TXAnalytics>()->GAME_COUNT = Authored<SharedValues>().gameCount;

    const Ref<SceneObject> screen = Kit::AddCanvas({}, "Screen")->Owner();
    Kit::AddImage(screen, "Backdrop", {}, Theme::kPlain);
    const auto tally =
        screen->AddComponent<AnswerTally>(Kit::AddLabel(screen, "Answers", {.anchor = Anchor::Top(200)}));
    const auto card = Kit::AddCard(screen, "Card", Anchor::Bottom(380).Sized(760, 460)).object;
    Kit::AddLabel(card, "Caption", {.text = "Count down", .anchor = Anchor::Top(110, -120).Sized(400, 0)});
    const auto countsDown = Kit::AddToggle(card, "CountsDown", Anchor::Top(110, 200), true);
    const auto open = Kit::AddButton(card, "Offer", {"OFFER", Anchor::Bottom(140), Theme::kGo}).button;

    const auto offer = AddContinueScreen(screen);
    // Captures by value, because the handler runs long after this function has returned.
    open->onClick.Add([=] {
        offer->showCountDown = countsDown->IsOn();
        offer->ShowPopupContinue(Bind(tally, &AnswerTally::Add));
    });
}

}  // namespace Zelmor
