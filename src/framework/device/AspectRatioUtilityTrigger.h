#pragma once

#include "engine/scene/Component.h"

namespace Zelmor {

/// A developer's gesture: holding its control for five seconds restarts the game with the aspect-ratio flag set.
class AspectRatioUtilityTrigger : public Component {
public:
    void OnSelectStart();
    void OnSelectionEnd() const { hold.Stop(); }
    void OnClickedStart() const { hold.Stop(); }

private:
    RoutineHandle hold;
};

/// Markers.
class AspectUtility : public Component {};
class AspectUtility45 : public Component {};

}  // namespace Zelmor
