#pragma once

namespace Zelmor {

/// For the settings scene.
void AddNicknameManager();
/// For the game scene, after the race.
void AddRacerLabels();

}  // namespace Zelmor
