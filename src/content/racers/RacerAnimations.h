#pragma once

#include "race/effects/AnimationManager.h"

namespace Zelmor {

/// It plays the figure's clips. The host is a template, or is being authored.
Ref<AnimationManager> AddAnimationManager(const Ref<SceneObject>& host, const Ref<Animator>& animator);

}  // namespace Zelmor
