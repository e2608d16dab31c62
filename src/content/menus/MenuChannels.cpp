#include "content/menus/MenuChannels.h"

#include "content/Create.h"

namespace Zelmor {

MenuChannels::MenuChannels() {
    Create(playerRankChanged, "Menus/playerRankChanged");
    Create(loadingPageStartAnim, "Menus/loadingPageStartAnim");
    Create(barScaleInStart, "Menus/barScaleInStart");
    Create(barScaleInEnd, "Menus/barScaleInEnd");
    Create(barScaleOutStart, "Menus/barScaleOutStart");
    Create(barScaleOutEnd, "Menus/barScaleOutEnd");
    Create(gridStepCompleted, "Menus/gridStepCompleted");
    Create(starsFull, "Menus/starsFull");
    Create(starsEmpty, "Menus/starsEmpty");
    Create(munitionEmpty, "Menus/munitionEmpty");
}

MenuValues::MenuValues() {
    Create(useLogo, "Menus/useLogo", true);
    Create(useResetButton, "Menus/useResetButton");
    Create(noTextScore, "Menus/noTextScore");
    Create(noInterface, "Menus/noInterface");
    Create(useSceneCamera, "Menus/useSceneCamera");
    Create(fillBarOnSuccess, "Menus/fillBarOnSuccess", true);
    Create(showGameOverReason, "Menus/showGameOverReason", true);
    Create(instructions, "Menus/instructions").value = {"HOLD TO BUILD A LADDER", "RELEASE TO JUMP OFF"};

    Create(textScorePosition, "Menus/textScorePosition");
    Create(textScoreAnchoredPosition, "Menus/textScoreAnchoredPosition");
    Create(barLeftCap, "Menus/barLeftCap");
    Create(barRightCap, "Menus/barRightCap");
    Create(stepToBonus, "Menus/stepToBonus");
}

}  // namespace Zelmor
