/*
 * Shows a clock, a countdown and two delays on one ButtonBoard, all added as components to the
 * board's screen object. The buttons drive the components, and the results appear in big labels or
 * in the status line. CoverInterface moves only the children, labels and buttons, so the
 * components stay behind on the first overlay, which must live on.
 */
#include "content/test_scenes/TimersScene.h"

#include "content/test_scenes/Scenery.h"
#include "framework/time/ActualTime.h"
#include "framework/time/Delay.h"
#include "framework/time/UICountdown.h"

namespace Zelmor {
namespace {

// The button labels and the message spell out this number, so change them with it.
constexpr float kDelaySeconds = 3;

Ref<Text> AddBigLabel(Kit::Parent screen, std::string name, std::string text, float fromTop) {
    return Kit::AddLabel(screen, std::move(name), {std::move(text), Anchor::Top(fromTop), Theme::kHugeText});
}

void AddClock(Kit::Parent screen) {
    const auto clock = screen->AddComponent<ActualTime>();
    clock->text = AddBigLabel(screen, "Clock", "", 420);
}

void AddCountdown(Scenery::ButtonBoard& board) {
    const auto countdown = board.screen->AddComponent<UICountdown>();
    countdown->buttonKey = "TimersSceneCountdown";
    countdown->countdownDisplayText = AddBigLabel(board.screen, "Countdown", "", 700);
    countdown->OnCountdownEnded.Add(board.status, &Text::SetText, "The countdown is over");

    board.Add("Plus a minute", Theme::kGo).Add([countdown] {
        // Only a countdown that is not running has its end date reset, so a press during a run
        // adds its minute to the time that is left instead of starting over.
        if (!countdown->IsCountdownRunning()) countdown->ResetEndDate();
        countdown->AddMinutes(1);
        countdown->StartCountdown();
    });
    board.Add("Until tomorrow").Add([countdown] {
        countdown->SetEndDateForTomorrow();
        countdown->StartCountdown();
    });
    board.Add("End it", Theme::kAlert).Add(countdown, &UICountdown::ResetCountdown);
}

void AddDelays(Scenery::ButtonBoard& board) {
    const Ref<Text> ready = AddBigLabel(board.screen, "Ready", "READY!", 980);
    // Hidden until the delay below switches it on. Nothing here hides it again, so a second press
    // shows no change.
    ready->Owner().SetActive(false);
    const auto reveal = board.screen->AddComponent<DelaySceneObjectActivation>();
    // Waits for the button instead of starting with the scene.
    reveal->atStart = false;
    reveal->delay = kDelaySeconds;
    reveal->sceneObjects = {ready->Owner()};
    board.Add("Show in 3 s").Add(reveal, &Delay::StartCountdown);

    const auto message = board.screen->AddComponent<DelayEvent>();
    message->atStart = false;
    message->delay = kDelaySeconds;
    message->boundEvent.Add(board.status, &Text::SetText, "Three seconds have passed");
    board.Add("Message in 3 s").Add(message, &Delay::StartCountdown);
}

}  // namespace

void BuildTimersScene() {
    Scenery::ButtonBoard board("TIMERS");
    board.status->SetText("The countdown is kept when the game closes");
    AddClock(board.screen);
    AddCountdown(board);
    AddDelays(board);
    board.CoverInterface();
}

}  // namespace Zelmor
