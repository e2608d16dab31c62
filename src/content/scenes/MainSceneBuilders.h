#pragma once

// The five scenes of the game, in the order in which it starts. Within a scene, components are created and started in
// the order in which they are added.
namespace Zelmor {

void BuildBootScene();
/// What it holds lasts for the run. The A/B flags are not settled until it ends.
void BuildSettingsScene();
void BuildServicesScene();
void BuildInterfaceScene();
/// Built anew for every level.
void BuildGameScene();

}  // namespace Zelmor
