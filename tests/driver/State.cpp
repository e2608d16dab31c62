/*
 * Builds the answer to `state` by handing one JSON object to a row of helpers that add their own
 * keys. The JSON type keeps keys in the order they were added, so the order of the calls is the
 * order of the answer. Where a manager or value has no instance its key is left out, and a reader
 * has to expect that.
 */
#include "driver/State.h"

#include "driver/Driver.h"
#include "engine/canvas/CanvasQueries.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "framework/values/CurrentLevel.h"
#include "framework/values/Score.h"
#include "items/currencies/CurrencyManager.h"
#include "items/skins/SkinManager.h"
#include "rewards/coins/RewardManager.h"

namespace Zelmor {
namespace {

/// In 0..1 of the screen; `x` and `y` are the centre.
Json Describe(const ReachableControl& control) {
    // Pixels divided by the screen's size: a centre at 270 of 1080 gives 0.25.
    const Vector2 screen = Screen::PixelSize();
    const Vector2 center = control.screenRect.Center() / screen;
    const Vector2 size = control.screenRect.Size() / screen;
    return {{"name", control.name}, {"text", control.label}, {"x", center.x},
            {"y", center.y},        {"width", size.x},       {"height", size.y}};
}

void DescribeScreen(Json& state) {
    // Set even when no control can be reached, so that the key then holds [] and is not missing.
    state["buttons"] = Json::array();
    for (const ReachableControl& control : ReachableControls()) state["buttons"].push_back(Describe(control));
    state["texts"] = VisibleTexts();
}

void DescribeProgress(Json& state) {
    if (CurrentLevel::instance) state["level"] = CurrentLevel::Get();
    // Left out without an instance, which keeps a missing score apart from a score of 0.
    if (Score::instance) state["score"] = Score::value();
}

void DescribeBelongings(Json& state) {
    if (const auto currencies = CurrencyManager::Instance()) {
        state["coins"] = ToInt(currencies->MainCurrency()->currentAmount());
    }
    if (RewardManager::instance) state["levelCoins"] = RewardManager::CoinsEarned();
    const auto skins = SkinManager::Instance();
    // The manager may exist with no skin chosen, so both are checked.
    if (skins && skins->currentSkin) state["skin"] = skins->currentSkin->itemName;
}

void DescribeEngine(Json& state) {
    state["objects"] = World::ObjectCount();
    state["bodies"] = Physics::BodyCount();
    state["tweens"] = Tweens::Get().Count();
}

}  // namespace

Json DescribeState(const Driver& driver) {
    Json state{{"time", Time::UnscaledNow()},
               {"scene", Scenes::ActiveIndex()},
               {"sceneName", Scenes::ActiveName()},
               {"phase", CurrentPhase()}};
    DescribeProgress(state);
    DescribeRacers(state);
    driver.Finish().Describe(state);
    DescribeBelongings(state);
    DescribeScreen(state);
    DescribeEngine(state);
    state["errors"] = driver.LoggedErrors();
    return state;
}

}  // namespace Zelmor
