#pragma once

#include <functional>
#include <string>

#include "engine/core/PerRun.h"
#include "engine/device/EventProperties.h"
#include "engine/scene/Component.h"
#include "framework/values/GlobalPlayerPrefs.h"

namespace Zelmor {

/// The one road by which the game reports to both analytics services.
class TXAnalytics : public Component {
public:
    static inline Ref<TXAnalytics> instance;
    /// From a level's start report to its end report.
    static inline PerRun<bool> HasGameStarted;

    Ref<GlobalPlayerPrefsInt> GAME_COUNT;
    Ref<GlobalPlayerPrefsInt> GAME_START;
    /// After each end report: the game count, and whether the level was won.
    std::function<void(int, bool)> OnGamePlayed;

    static void TrackCustomEvent(const std::string& eventName, const EventProperties& eventProperties,
                                 const std::string& type = "");
    static void OnShowCrossPromo(const std::string& thisGame, const std::string& gameShowed);
    static void OnClickedCrossPromo(const std::string& thisGame, const std::string& gameClicked);
    /// "00007".
    static std::string LevelText(int level);

    /// Levels started since the game was installed.
    int gameCount() const { return GAME_COUNT->value(); }
    void SetGameCount(int count) const { GAME_COUNT->SetValue(count); }
    int gameStart() const { return GAME_START->value(); }

    void OnCreated() override { instance = this; }

    void OnGameStarted(int currentLevel) const;
    /// The publisher hears only of levels that were won.
    void OnGameFinished(int currentLevel, bool levelComplete, int score) const;
};

}  // namespace Zelmor
