/*
 * Creates the channels through which the parts of the game signal one another, each under its own
 * path. Other code fetches this struct through `Authored` and copies the references, so sender and
 * listener share one channel. A channel declared in the header needs a line here too.
 */
#include "content/framework/FlowChannels.h"

#include "content/Create.h"

namespace Zelmor {

FlowChannels::FlowChannels() {
    // From here to `onFeverDone` the fields belong to the base, which the game manager's event
    // handler receives as a whole.
    Create(onGameManagerStarted, "Channels/Flow/onGameManagerStarted");
    Create(onMainSceneWillBeReload, "Channels/Flow/onMainSceneWillBeReload");
    Create(gameHasStartedEvent, "Channels/Flow/gameHasStartedEvent");
    Create(levelCompletedEvent, "Channels/Flow/levelCompletedEvent");
    Create(gameOverWhyEvent, "Channels/Flow/gameOverWhyEvent");
    Create(initMenuManager, "Channels/Flow/initMenuManager");
    Create(addFeverAmount, "Channels/Flow/addFeverAmount");
    Create(addPoint, "Channels/Flow/addPoint");
    Create(incrementProgression, "Channels/Flow/incrementProgression");
    Create(incrementProgressionBool, "Channels/Flow/incrementProgressionBool");
    Create(incrementProgressionFloat, "Channels/Flow/incrementProgressionFloat");
    Create(forceProgressionInt, "Channels/Flow/forceProgressionInt");
    Create(forceProgressionFloat, "Channels/Flow/forceProgressionFloat");
    Create(onFeverDone, "Channels/Flow/onFeverDone");
    Create(update, "Channels/Flow/update");
    Create(updateBool, "Channels/Flow/updateBool");
    Create(fixedUpdate, "Channels/Flow/fixedUpdate");
    Create(fixedUpdateBool, "Channels/Flow/fixedUpdateBool");
    Create(lateUpdateBool, "Channels/Flow/lateUpdateBool");
    // From here to `skinUpdated`, `AddEventHandler` in GameFlow.cpp connects each channel to a
    // method of the handler; a new one needs a listener there.
    Create(startClicked, "Channels/Flow/startClicked");
    Create(nextLevelClicked, "Channels/Flow/nextLevelClicked");
    Create(retryClicked, "Channels/Flow/retryClicked");
    Create(skipClicked, "Channels/Flow/skipClicked");
    Create(progressionCompleted, "Channels/Flow/progressionCompleted");
    Create(feverStart, "Channels/Flow/feverStart");
    Create(winOrLose, "Channels/Flow/winOrLose");
    Create(skinUpdated, "Channels/Flow/skinUpdated");
    // `WireGameManager` hands these three to the level's manager directly.
    Create(showTextScore, "Channels/Flow/showTextScore");
    Create(hideTextScore, "Channels/Flow/hideTextScore");
    Create(showBonusBanner, "Channels/Flow/showBonusBanner");
    Create(abTestInitialized, "Channels/Flow/abTestInitialized");
    Create(loadingPageDone, "Channels/Flow/loadingPageDone");
    Create(internetStatusChanged, "Channels/Flow/internetStatusChanged");
}

}  // namespace Zelmor
