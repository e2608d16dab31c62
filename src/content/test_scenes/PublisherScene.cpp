#include "content/test_scenes/PublisherScene.h"

#include "content/kit/Buttons.h"
#include "publisher/Publisher.h"

namespace Zelmor {
namespace {

Event<>& AddChoice(Kit::Parent screen, const std::string& label, float height) {
    return Kit::AddButton(screen, label, {.label = label, .anchor = Anchor::At(0.5F, height).Sized(720, 160)})
        .button->onClick;
}

Publisher::ResultCallback ShowingResult(const Ref<Text>& label, std::string_view yes, std::string_view no) {
    return Bind(label, [=](bool result) { label->SetText(result ? yes : no); });
}

}  // namespace

void BuildPublisherScene() {
    const Ref<SceneObject> screen = Kit::AddCanvas({}, "Screen")->Owner();
    Kit::AddImage(screen, "Backdrop", {}, Theme::kCard);
    const auto result = Kit::AddLabel(screen, "Result", {.text = "Tap a button", .anchor = Anchor::At(0.5F, 0.85F)});

    AddChoice(screen, "Send an event", 0.7F).Add([result] {
        Publisher::TrackCustomEvent("test_event");
        result->SetText("Event sent");
    });
    AddChoice(screen, "Video", 0.57F).Add([result] {
        Publisher::ShowRewardedVideo(ShowingResult(result, "Watched", "Not watched"), "Test");
    });
    AddChoice(screen, "Interstitial", 0.44F).Add([result] {
        Publisher::ShowInterstitial(ShowingResult(result, "Shown", "Not shown"), true);
    });
    AddChoice(screen, "Consent", 0.31F).Add([result] {
        Publisher::ShowConsentSettings(Bind(result, &Text::SetText, "Closed"));
    });
    Publisher::ShowBanner();
}

}  // namespace Zelmor
