#pragma once

namespace Zelmor {

/// Making it publishes a template for each effect, in the sound manager's resource folder.
struct SoundEffects {
    SoundEffects();
};

}  // namespace Zelmor
