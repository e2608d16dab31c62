#pragma once

namespace Zelmor {

/// Every reward module, the end views, item bursts and the claim popup, each at a button. It needs a booted game.
void BuildRewardsScene();
/// The failure view, shown as the scene starts. It needs a booted game.
void BuildFailureViewScene();
/// Coins that spin in the world, confetti and floating texts.
void BuildCelebrationsScene();

}  // namespace Zelmor
