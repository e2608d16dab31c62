/*
 * Creates the settings objects of the menus and fills them with the interface's colours, icons and
 * a few numbers. The constructor makes the menu's main settings first, then one Author method
 * after another adds a group of related settings. Colours come from Theme, so a change there
 * reaches the settings and the widgets built with the kit alike.
 */
#include "content/menus/MenuSettings.h"

#include "content/Authored.h"
#include "content/Create.h"
#include "content/art/Logo.h"
#include "content/effects/InterfaceEffects.h"
#include "content/framework/SharedValues.h"
#include "content/kit/KitArt.h"
#include "content/kit/Theme.h"
#include "content/menus/MenuChannels.h"
#include "engine/canvas/sprites/SpritePainter.h"
#include "engine/canvas/text/Emoji.h"

namespace Zelmor {

MenuSettings::MenuSettings() {
    Create(menu, "Settings/MenuManager");
    // The widget type was settled in MenuValues, from an option or the tuning file, and is only
    // passed on here.
    menu->progressionBarType = Authored<MenuValues>().progressWidget;
    menu->USE_GRID_STEP_BONUS = Authored<SharedValues>().useGridStepToBonus;
    menu->textScoreInGameUiTemplate = FloatingTextTemplate();
    menu->loadingPageBackgroundColor = kSplashSky;
    menu->bonusLevelBandeauColor = Theme::kAccent;
    menu->bonusLevelProgressionBackColor = Theme::kGold;
    menu->bonusLevelProgressionFillColor = Theme::kAccent;
    // The paths of these two come from MenuManagerSettings, so they are written down in one place
    // only.
    Create(displayTextLevel, MenuManagerSettings::kDisplayTextLevelPath, true);
    Create(displayTextScore, MenuManagerSettings::kDisplayTextScorePath, true);
    Create(rewards, "Settings/RewardManager");

    // Must come after menu is created, because it stores its results in fields of that object.
    AuthorProgressWidgets();
    AuthorFever();
    AuthorButtons();
    AuthorPanels();
}

// Can be const because it changes the object that menu refers to and not the reference itself.
// Create returns the new object, which lets the colours be set on it directly.
void MenuSettings::AuthorProgressWidgets() const {
    auto& bar = Create(menu->progressBarSettings, "Settings/ProgressBar");
    bar.colorCircle = Theme::kGold;
    bar.colorCircleOutline = Theme::kInk;

    Create(menu->progressBarRaceSettings, "Settings/ProgressBarRace").colorCircle = Theme::kGold;

    auto& grid = Create(menu->progressBarGridSettings, "Settings/ProgressBarGrid");
    grid.colorCircle = Theme::kGold;
    grid.colorCircleOutline = Theme::kInk;
    grid.colorCircleStart = Theme::kGo;
    grid.colorCircleOutlineStart = Theme::kInk;
    grid.colorLineBackground = Theme::kWell;

    auto& iconBar = Create(menu->progressBarIconSettings, "Settings/ProgressBarIcon");
    iconBar.spriteBarIcon = EmojiSprite("🏁");
    iconBar.colorBarIconOutline = Theme::kInk;
    iconBar.colorBarIconBack = Theme::kPaper;
    iconBar.colorBarIconMain = Theme::kGo;

    auto& bonusSteps = Create(menu->gridBonusSettings, "Settings/GridBonus");
    bonusSteps.colorOutlines = Theme::kInk;
    bonusSteps.colorInner = Theme::kPaper;
    bonusSteps.colorLastIcon = Theme::kGold;
}

void MenuSettings::AuthorFever() {
    constexpr int kRampWidth = 64;
    Create(fever, "Settings/Fever");
    // Paints a strip of 64 by 4 pixels running from gold to the alert colour. Points are measured
    // from the middle, so x goes from -32 to 32 and x / 64 + 0.5 from 0 to 1: gold at the left
    // end, an even mix at 0, alert at the right end.
    fever->gradientFever = SpritePainter::PaintPixels(
        {kRampWidth, 4}, [](Vector2 point) { return Lerp(Theme::kGold, Theme::kAlert, point.x / kRampWidth + 0.5F); });
    fever->feverIcon = EmojiSprite("🔥");
    fever->feverBarBack = Theme::kWell;
    fever->feverBarBorder = Theme::kInk;
    fever->feverButtonBorderColor = Theme::kInk;
    fever->feverButtonBackColor = Theme::kAccent;
    fever->feverButtonIconColor = kWhite;
}

// Start and next level share the "go" colour, while the claim button has the video colour, as does
// the film disc of the continue offer.
void MenuSettings::AuthorButtons() {
    Create(startButton, "Settings/ButtonStart");
    startButton->buttonStartOulineColor = Theme::kInk;
    startButton->buttonStartMainCOlor = Theme::kGo;

    Create(nextLevelButton, "Settings/ButtonNextLevel");
    nextLevelButton->buttonNextLevelOulineColor = Theme::kInk;
    nextLevelButton->buttonNextLevelMainColor = Theme::kGo;

    Create(claimButton, "Settings/ButtonRvClaim");
    claimButton->buttonRvCLaimOulineColor = Theme::kInk;
    claimButton->buttonRvCLaimMainColor = Theme::kVideo;
}

void MenuSettings::AuthorPanels() {
    // Shared by both level-end panels, so that they lean by the same angle.
    constexpr float kTilt = 4;
    Create(successPanel, "Settings/PanelSuccess");
    successPanel->anglePanelSuccess = kTilt;
    successPanel->panelSuccessBorderColor = Theme::kInk;
    successPanel->panelSuccessMainColor = Theme::kAccent;

    Create(gameOverPanel, "Settings/PanelGameOver");
    // These two values are fields of the panel's settings, so the settings object has to exist
    // before them.
    Create(gameOverPanel->canSkipLevelWithRvAtGameOverWithRV, "Values/canSkipWithVideo");
    Create(gameOverPanel->canSkipLevelWithRvAtGameOverWithoutRV, "Values/canSkipWithoutVideo");
    gameOverPanel->delay = 0.8F;
    gameOverPanel->anglePanelGameOVer = kTilt;
    gameOverPanel->panelGameOverBorderColor = Theme::kInk;
    gameOverPanel->panelGameOverMainColor = Theme::kAlert;

    Create(stars, "Settings/StarPanel");
    // The empty star is painted here in the colour of a well, while the full one is the kit's
    // ready-made icon.
    stars->imageStarEmpty = Kit::PaintSign(Shapes2D::Star(5, 52, 27), Theme::kWell);
    stars->imageStarFull = Kit::Icons().star;
    // Like the skip values above, this lives inside its settings object and must be created after
    // it.
    Create(stars->scale, "Values/starScale", kOne);
}

}  // namespace Zelmor
