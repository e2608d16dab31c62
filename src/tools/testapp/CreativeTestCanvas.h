#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "framework/events/NamedEvents.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

class CanvasGroup;
class CreativeTest;
class CurrentLevel;
class Text;
class TextField;
class Toggle;

using OptionalColor = std::optional<Color>;

/// The creative test app: an overlay kept across scene loads, with which the game is dressed and driven while it is
/// filmed. In every game scene it switches on the scene's hook, through which it paints the sky.
class CreativeTestCanvas : public Component {
public:
    static inline Ref<CreativeTestCanvas> Instance;

    Ref<GlobalColor> _colorBackgroundTop;
    Ref<GlobalColor> _colorBackgroundBottom;
    OptionalColor topColor, bottomColor;
    OptionalColor topColorSaved, bottomColorSaved;
    OptionalColor playerColor, opponentColor, bgColor, groundColor, wallColor, itemColor, fogColor;
    Ref<Text> topColorText, bottomColorText, fogColorText;
    Ref<TextField> topColorField, bottomColorField;
    Ref<CreativeTest> creativeTest;
    Ref<CanvasGroup> canvasGroup;
    Ref<CurrentLevel> _currentLevel;
    int currentLevel = 1;
    Ref<Text> textLevel;
    bool showPlayerTrackPoint = false;
    bool showThumTrackPoint = false;
    bool hideFog = false;
    Ref<Toggle> overrideGradientColorsToggle, overrideBackgroundColorsToggle, overridePlayerColorsToggle;
    bool hideUI = false;
    /// Raised before the A/B button reloads the level, so that pooled objects go home first.
    Ref<TXGameEvent_OnMainSceneWillBeReloaded> mainSceneWillBeReloaded;

    void OnCreated() override;
    void OnEnable() override;

    void Show();
    void Exit();
    void Init();
    void SceneManagerOnsceneLoaded(int /*scene*/) { CheckCreativeTest(); }
    void SceneManagerOnactiveSceneChanged(int /*scene*/) { CheckCreativeTest(); }
    void OnGameManagerStarted();

    void OnClickedPreviousLevel();
    void OnClickedNextLevel();
    /// The chosen level is stored, and the running one ends as lost; the reload then builds the chosen one.
    void OnClickedApplyLevel();
    void OnUnlockAllSkinsClicked();
    void OnLockAllSkinsClicked();
    /// Every running A/B test on, for this run, and the level at once again.
    void ActiavteAllABTests();
    void OnClickedButtonHideUI();
    /// The next offline earnings count one hour more.
    void OnClickedAdd1Hour();
    void Reset();
    void ShowPlayerTrackPoint(bool show);
    void ShowThumbTrackPoint(bool show);

    // Colours, typed as hexadecimal text.
    void ChangePlayerColor(const std::string& color) { Store(playerColor, color); }
    void ChangeOpponentColor(const std::string& color) { Store(opponentColor, color); }
    void ChangeBGColor(const std::string& color) { Store(bgColor, color); }
    void ChangeGroundColor(const std::string& color) { Store(groundColor, color); }
    void ChangeWallColor(const std::string& color) { Store(wallColor, color); }
    void ChangeItemColor(const std::string& color) { Store(itemColor, color); }
    void ChangeFogColor(const std::string& color) { Store(fogColor, color); }
    /// Kept for the next refresh, and only while the gradient override is on.
    void ChangeTopColor(const std::string& color);
    void ChangeBottomColor(const std::string& color);
    /// These paint the sky at once.
    void ChangeTopColorGradient(const std::string& color);
    void ChangeBottomColorGradient(const std::string& color);
    void GreenScreen();
    void HideFog(bool hide);
    void OverrideGradientColors(bool change);
    void OverrideBackgroundColors(bool change);
    void OverridePlayerColors(bool change);
    void RemoveBackgrounds(bool /*remove*/) { UpdateColors(); }
    void ChangeBackgroundColors(bool /*change*/) { UpdateColors(); }
    void ChangeItemsColors(bool /*change*/) { UpdateColors(); }
    void ChangePlayersColors(bool /*change*/) { UpdateColors(); }
    void KeepTextures(bool /*keep*/) { UpdateColors(); }
    void ShowMultipleColorsForOpponents(bool /*show*/) { UpdateColors(); }

    // Switches of other games' recordings, which have nothing to act on here.
    void OnClickedEnableHeavyPhysics() {}
    void OnDrawingPlaneChangeXScale(float /*value*/) {}
    void OnDrawingPlaneChangeYScale(float /*value*/) {}
    void OnDrawingPlaneChangeXPos(float /*value*/) {}
    void OnDrawingPlaneChangeYPos(float /*value*/) {}
    void alwaysAttackPlayer(bool /*activate*/) {}
    void infiniteBullets(bool /*activate*/) {}
    void killOpponentOneTouch(bool /*activate*/) {}
    void multiplePlayerCanGrabItem(bool /*activate*/) {}
    void noCoins(bool /*activate*/) {}
    void HideDamageText(bool /*hide*/) {}
    void UseAmbientOcclusion(bool /*show*/) {}

    /// "#" or not, RGB, RGBA, RRGGBB or RRGGBBAA; text that is no code gives clear black.
    static Color ReadColor(const std::string& text);
    /// Six upper-case digits, without "#".
    static std::string HexText(Color color);

private:
    void CheckCreativeTest();
    void ShowUIs();
    void HideUIs();
    void ShowLevel();
    void TakeStoredLevel();
    void ShowPanel();
    void Refresh();
    void EndLevelAsLost();
    void Store(OptionalColor& field, const std::string& color);
    static OptionalColor GetColorFromString(const std::string& color);
    void UpdateColors();
    void GetAllColorsFromUI();
    void PaintSky(OptionalColor top, OptionalColor bottom);
};

}  // namespace Zelmor
