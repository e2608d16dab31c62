#pragma once

#include "content/kit/Basics.h"

namespace Zelmor {

class UITutoContainer;

/// A text on a plate, inactive until it is shown.
Ref<UITutoContainer> AddInstruction(Kit::Parent parent, std::string name, const Anchor& anchor);

/// Makes `zone` a tutorial zone that shows `hint` from one of two objects to the other. Both carry a trigger.
void MakeTutorialZone(SceneObject& zone, SceneObject& start, SceneObject& end, const std::string& hint);

}  // namespace Zelmor
