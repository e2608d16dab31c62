/*
 * Holds the settings objects of the menus as one set. The constructor creates and fills them all,
 * with the private methods each doing one group, so a constructed MenuSettings is ready to read.
 */
#pragma once

#include "ui/settings/ButtonSettings.h"
#include "ui/settings/FeverSettings.h"
#include "ui/settings/MenuManagerSettings.h"
#include "ui/settings/PanelSettings.h"
#include "ui/settings/ProgressSettings.h"
#include "ui/settings/RewardManagerSettings.h"

namespace Zelmor {

/// The settings assets of the menus, in the interface's theme.
struct MenuSettings {
    MenuSettings();

    // The settings of the progress widgets have no fields here: they hang from this object.
    Ref<MenuManagerSettings> menu;
    Ref<GlobalBool> displayTextLevel;
    Ref<GlobalBool> displayTextScore;
    Ref<FeverSettings> fever;
    Ref<RewardManagerSettings> rewards;

    Ref<ButtonStartSettings> startButton;
    Ref<ButtonNextLevelSettings> nextLevelButton;
    Ref<ButtonRvClaimSettings> claimButton;
    Ref<PanelSuccessSettings> successPanel;
    Ref<PanelGameOverSettings> gameOverPanel;
    Ref<StarPanelSettings> stars;

private:
    void AuthorProgressWidgets() const;
    void AuthorFever();
    void AuthorButtons();
    void AuthorPanels();
};

}  // namespace Zelmor
