#pragma once

namespace Zelmor {

/// The skin in use on a stand that the camera circles, with the developers' buttons for skins and coins. It needs a
/// booted game.
void BuildWardrobeScene();

}  // namespace Zelmor
