/*
 * Creates the named events and shared values that the menus use to talk to each other.
 * MenuChannels makes events only. MenuValues also reads tuning/menus.json, which sets the progress
 * widget, the social page, the instructions and two of the switches.
 */
#include "content/menus/MenuChannels.h"

#include <algorithm>

#include "content/Content.h"
#include "content/Create.h"
#include "engine/storage/DataFile.h"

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
    using enum PROGRESSION_BAR_TYPE;
    const DataNode file = DataFile::Load("tuning/menus.json");
    // The file and the option share these names, so a new widget type needs a pair here before
    // either can select it.
    const std::initializer_list<std::pair<std::string_view, PROGRESSION_BAR_TYPE>> widgets{
        {"BAR", BAR}, {"BAR_RACE", BAR_RACE}, {"BAR_ICON", BAR_ICON}, {"GRIDS", GRIDS}, {"NOTHING", NOTHING}};
    const std::string& chosen = Content::Options().progressWidget;
    // The option wins over the file, and an empty option means that the file decides. With "GRIDS"
    // as the option, the search stops at the fourth pair and gives GRIDS, whatever the file says.
    progressWidget = chosen.empty() ? file["progressWidget"].OneOf(widgets)
                                    : std::ranges::find(widgets, chosen, &decltype(widgets)::value_type::first)->second;
    socialPage = file["socialPage"].String();
    Create(instructions, "Menus/instructions", file["instructions"].Strings());
    Create(useLogo, "Menus/useLogo", file["useLogo"].Bool());
    Create(useResetButton, "Menus/useResetButton", file["useResetButton"].Bool());

    // From here on nothing comes from the file. Values without a third argument are given no
    // starting value here; the two that have one start as true.
    Create(noTextScore, "Menus/noTextScore");
    Create(noInterface, "Menus/noInterface");
    Create(useSceneCamera, "Menus/useSceneCamera");
    Create(fillBarOnSuccess, "Menus/fillBarOnSuccess", true);
    Create(showGameOverReason, "Menus/showGameOverReason", true);

    Create(textScorePosition, "Menus/textScorePosition");
    Create(textScoreAnchoredPosition, "Menus/textScoreAnchoredPosition");
    Create(barLeftCap, "Menus/barLeftCap");
    Create(barRightCap, "Menus/barRightCap");
    Create(stepToBonus, "Menus/stepToBonus");
}

}  // namespace Zelmor
