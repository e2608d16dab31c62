/*
 * Adds the `monkey` command, which plays at random for a given number of seconds. Each round of
 * Play draws one act, carries it out through the driver and pauses, until no more than one step of
 * time is left. The choices come from the driver's own random stream, so adding or moving a draw
 * changes what follows it.
 */
#include "driver/Commands.h"
#include "engine/canvas/CanvasQueries.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"

namespace Zelmor {
namespace {

/// Acts at random, and leaves the game focused and untouched after each act.
class Monkey {
public:
    Monkey(Driver& driver, double seconds) : driver(driver), dice(driver.Dice()), end(Time::UnscaledNow() + seconds) {}

    void Play() {
        driver.SetFocus(true);
        while (SecondsLeft() > Time::FixedStep()) {
            Act();
            driver.Wait(Spell(0.4F));
        }
    }

private:
    void Act() {
        // The upper bound is left out, as the index in Target() needs, so the shares are 55 %
        // taps, 25 % holds, 17 % drags and 3 % losses of focus.
        const int percent = dice.Int(0, 100);
        if (percent < 55) {
            driver.Tap(Target());
        } else if (percent < 80) {
            HoldAndMaybeTap();
        } else if (percent < 97) {
            const Vector2 from = Target();
            const Vector2 to = Anywhere();
            driver.Drag(from, to, Spell(0.6F));
        } else {
            LeaveAndReturn();
        }
    }

    void HoldAndMaybeTap() {
        driver.Hold(Target());
        driver.Wait(Spell(1.2F));
        if (dice.Int(0, 5) == 0) driver.Tap(Target());
        driver.Release();
        driver.Frame();
    }

    void LeaveAndReturn() {
        if (dice.Int(0, 2) == 0) driver.Hold(Target());
        driver.Frame();
        driver.SetFocus(false);
        driver.SetFocus(true);
        driver.Frame();
    }

    Vector2 Target() {
        if (dice.Int(0, 2) == 0) return Anywhere();
        // Asked anew for each target, since the act before may have changed the screen.
        const std::vector<ReachableControl> controls = ReachableControls();
        return controls.empty() ? Anywhere() : controls[dice.Int(0, Count(controls))].screenRect.Center();
    }

    Vector2 Anywhere() { return Vector2{dice.Value(), dice.Value()} * Vector2(Screen::PixelSize()); }
    // Cut to the time left, so that a pause drawn near the end does not outlast the run.
    double Spell(float longest) { return std::min<double>(dice.Float(0, longest), SecondsLeft()); }
    double SecondsLeft() const { return end - Time::UnscaledNow(); }

    Driver& driver;
    RandomStream& dice;
    double end;
};

}  // namespace

void AddMonkeyCommand(CommandTable& commands) {
    commands["monkey"] = [](Driver& driver, Arguments& arguments) -> Json {
        const double seconds = arguments.Seconds();
        arguments.End();
        Monkey(driver, seconds).Play();
        return {};
    };
}

}  // namespace Zelmor
