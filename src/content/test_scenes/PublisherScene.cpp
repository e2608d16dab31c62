/*
 * Shows a result line and a column of buttons that call the publisher's services, and asks for the
 * banner last. A service that reports back does so through a callback that rewrites the result
 * line; sending an event has no callback here, so its text changes at once.
 */
#include "content/test_scenes/PublisherScene.h"

#include "content/kit/Buttons.h"
#include "content/kit/Indicators.h"
#include "publisher/Publisher.h"
#include "race/components/CanvasHelpers.h"

namespace Zelmor {
namespace {

// The height is a fraction of the screen, and the callers space their rows 0.13 apart.
Kit::ButtonParts AddButton(Kit::Parent screen, const std::string& label, float height) {
    return Kit::AddButton(screen, label, {.label = label, .anchor = Anchor::At(0.5F, height).Sized(720, 160)});
}

Event<>& AddChoice(Kit::Parent screen, const std::string& label, float height) {
    return AddButton(screen, label, height).button->onClick;
}

/// A dot on the button while there is a video to watch.
void AddVideoDot(const Ref<SceneObject>& button) {
    const auto refresher = button->AddComponent<RVRoutineRefresher>();
    refresher->RVDock = Kit::AddBadge(button).object;
}

// The callback copies the label reference but only views of the texts, so `yes` and `no` must
// outlive it, as string literals do.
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
    // The parts are kept because the dot needs the object as well as the button's click event.
    const Kit::ButtonParts video = AddButton(screen, "Video", 0.57F);
    video.button->onClick.Add(
        [result] { Publisher::ShowRewardedVideo(ShowingResult(result, "Watched", "Not watched"), "Test"); });
    AddVideoDot(video.object);
    AddChoice(screen, "Interstitial", 0.44F).Add([result] {
        Publisher::ShowInterstitial(ShowingResult(result, "Shown", "Not shown"), true);
    });
    AddChoice(screen, "Consent", 0.31F).Add([result] {
        Publisher::ShowConsentSettings(Bind(result, &Text::SetText, "Closed"));
    });
    Publisher::ShowBanner();
}

}  // namespace Zelmor
