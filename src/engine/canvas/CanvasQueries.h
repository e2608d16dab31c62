#pragma once

#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {

struct ReachableControl {
    Ref<SceneObject> object;
    std::string name;
    /// Its visible texts, without tags, joined by spaces.
    std::string label;
    /// In pixels from the bottom left: the part that is neither clipped nor off the screen.
    Rect screenRect;
};

/// The objects that would act on a tap at the centre of their `screenRect` now, in drawing order.
std::vector<ReachableControl> ReachableControls();

/// The texts that are on the screen, and neither faded out, scaled to nothing nor clipped away; without tags, in
/// drawing order. One that lies under another panel still counts.
std::vector<std::string> VisibleTexts();

}  // namespace Zelmor
