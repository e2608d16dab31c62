#pragma once

#include "content/kit/Basics.h"
#include "ui/panels/UIBandeauSuccessGameOver.h"

namespace Zelmor {

/// A band across the whole screen, with a title on it. Its object has a canvas group.
Ref<UIBandeauSuccessGameOver> AddRibbon(Kit::Parent parent, std::string title, const Anchor& anchor);

}  // namespace Zelmor
