#pragma once

#include "ui/IMenuManager.h"

namespace Zelmor {

/// The interface's root with its camera and its main canvas, on which the panels go.
Ref<IMenuManager> AddInterfaceRoot();

}  // namespace Zelmor
