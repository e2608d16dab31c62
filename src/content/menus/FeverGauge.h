#pragma once

#include "content/kit/Basics.h"

namespace Zelmor {

class UIPanelFever;

/// The fever gauge, with the button that starts a fever in its place when the settings ask for a tap. What feeds it,
/// steps it and hears it is bound by the caller.
Ref<UIPanelFever> AddFeverGauge(Kit::Parent parent, const Anchor& anchor);

}  // namespace Zelmor
