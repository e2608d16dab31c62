/*
 * Declares the builders of the panels for a won and a lost level.
 */
#pragma once

#include "content/kit/Basics.h"

namespace Zelmor {

class UIPanelGameOver;
class UIPanelSuccess;

Ref<UIPanelSuccess> AddSuccessPanel(Kit::Parent canvas);
Ref<UIPanelGameOver> AddGameOverPanel(Kit::Parent canvas);

}  // namespace Zelmor
