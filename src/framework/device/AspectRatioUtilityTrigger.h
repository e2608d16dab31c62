#pragma once

#include "engine/canvas/controls/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace Zelmor {

/// A developer's gesture: holding its control for five seconds restarts the game with the aspect-ratio flag set. It
/// hears the presses on its own object.
class AspectRatioUtilityTrigger : public Component, public IPointerHandler {
public:
    void OnSelectStart();
    void OnSelectionEnd() const { hold.Stop(); }
    void OnClickedStart() const { hold.Stop(); }

    void OnPointerDown(const PointerEvent& /*event*/) override { OnSelectStart(); }
    void OnPointerUp(const PointerEvent& /*event*/) override { OnSelectionEnd(); }
    void OnPointerClick(const PointerEvent& /*event*/) override { OnClickedStart(); }

private:
    RoutineHandle hold;
};

/// Markers.
class AspectUtility : public Component {};
class AspectUtility45 : public Component {};

}  // namespace Zelmor
