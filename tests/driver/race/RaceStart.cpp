/*
 * Gets from the start screen to a race by tapping until the phase is no longer "ready", and throws
 * a CommandError once 30 seconds have passed.
 */
#include "driver/race/RaceStart.h"

#include "driver/Driver.h"
#include "driver/State.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"

namespace Zelmor {
namespace {

constexpr double kTimeToStart = 30;
constexpr double kPauseBetweenTaps = 0.25;

/// Of a popup that covers the start screen.
constexpr std::array kWaysOut{"Claim", "Collect", "NoThanks", "Close", "Continue"};

}  // namespace

void StartRace(Driver& driver) {
    const double deadline = Time::UnscaledNow() + kTimeToStart;
    while (CurrentPhase() == "ready") {
        if (Time::UnscaledNow() > deadline) throw CommandError("the race could not be started");
        // none_of stops at the first name that could be tapped, so a round taps one popup button
        // at most, and the middle of the screen if there was none.
        if (std::ranges::none_of(kWaysOut, [&driver](const char* name) { return driver.TapControl(name); })) {
            driver.Tap(Vector2(Screen::PixelSize()) / 2.0F);
        }
        driver.WaitUntil([] { return CurrentPhase() != "ready"; }, kPauseBetweenTaps);
    }
}

}  // namespace Zelmor
