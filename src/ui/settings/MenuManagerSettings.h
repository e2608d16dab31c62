/*
 * Holds the choice of progress widget, with the colours, texts and references to further settings
 * that go with it. `progressionBarType` has a single value, so exactly one of the `IS_` tests is
 * true for a named type. `UIProgression` reads the settings through the shared instance, which
 * must therefore exist before the widget is created.
 */
#pragma once

#include <string>

#include "engine/scene/Resources.h"
#include "framework/settings/SOSingleton.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

// The progress settings are declared rather than included because `ProgressSettings.h`, which
// defines them, includes this header.
class GridBonusSettings;
class ITextScoreInGame;
class ProgressBarGridSettings;
class ProgressBarIconSettings;
class ProgressBarRaceSettings;
class ProgressBarSettings;

/// The widget that shows progress during a level; `NOTHING` leaves only the level's number.
enum class PROGRESSION_BAR_TYPE { BAR, BAR_RACE, BAR_ICON, GRIDS, NOTHING };

class MenuManagerSettings : public SOSingleton<MenuManagerSettings> {
public:
    // Handed to `TXLocalizationManager::Translate` before it is shown, so it serves as a lookup
    // key rather than final text.
    std::string bandeauBonusText = "BONUS LEVEL";
    PROGRESSION_BAR_TYPE progressionBarType = PROGRESSION_BAR_TYPE::BAR;
    // On, the row of steps stays and `UIProgression` hides its own level label; off,
    // `UiGridStepToBonus` destroys its object.
    Ref<GlobalBool> USE_GRID_STEP_BONUS;
    Ref<ProgressBarSettings> progressBarSettings;
    Ref<ProgressBarRaceSettings> progressBarRaceSettings;
    Ref<ProgressBarGridSettings> progressBarGridSettings;
    Ref<ProgressBarIconSettings> progressBarIconSettings;
    Ref<GridBonusSettings> gridBonusSettings;
    Ref<ITextScoreInGame> textScoreInGameUiTemplate;
    Color loadingPageBackgroundColor{0, 0, 1, 1};
    // On, the bar waits at zero width and opens when the race starts; off, it stands at full width
    // throughout.
    bool showProgressionWhenGameHasStarted = true;
    Color textLevelColor = kWhite;
    Color textScoreColor = kWhite;
    Color bonusLevelBandeauColor{1, 0, 1, 1};
    Color bonusLevelProgressionBackColor{0, 0, 1, 1};
    Color bonusLevelProgressionFillColor{1, 0, 1, 1};

    bool IS_NOTHING() const { return progressionBarType == PROGRESSION_BAR_TYPE::NOTHING; }
    bool IS_BAR() const { return progressionBarType == PROGRESSION_BAR_TYPE::BAR; }
    bool IS_BAR_RACE() const { return progressionBarType == PROGRESSION_BAR_TYPE::BAR_RACE; }
    bool IS_BAR_ICON() const { return progressionBarType == PROGRESSION_BAR_TYPE::BAR_ICON; }
    bool IS_GRID() const { return progressionBarType == PROGRESSION_BAR_TYPE::GRIDS; }

    /// Which of the widgets' own settings are in use.
    bool _showProgressBarSettings() const { return IS_BAR(); }
    bool _showProgressBarRaceSettings() const { return IS_BAR_RACE(); }
    bool _showProgressBarGridSettings() const { return IS_GRID(); }
    bool _showProgressBarIconSettings() const { return IS_BAR_ICON(); }
    bool _showGridBonusSettings() const { return IS_BAR_ICON(); }

    // Both must match the assets' paths letter for letter, or the loads below cannot find them.
    static constexpr std::string_view kDisplayTextLevelPath = "MenuManager/Global Varialbles/Display Text Level";
    static constexpr std::string_view kDisplayTextScorePath = "MenuManager/Global Varialbles/Display Text Score";
    static bool _displayTextLevel() { return Resources::Load<GlobalBool>(kDisplayTextLevelPath)->value; }
    static bool _displayTextScore() { return Resources::Load<GlobalBool>(kDisplayTextScorePath)->value; }
};

}  // namespace Zelmor
