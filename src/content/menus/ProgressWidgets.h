#pragma once

#include "content/kit/Basics.h"

namespace Zelmor {

class FillImage;
class FillImageRace;
class FillImageWithIcon;
class StarsPanel;
class UIGridManager;

// Each widget fills its parent, and hangs its bar and its labels from the top.

Ref<FillImage> AddPlainBar(Kit::Parent parent);
/// What moves its markers goes on `host`, which stays active whichever widget is shown.
Ref<FillImageRace> AddRaceBar(Kit::Parent parent, Kit::Parent host);
Ref<FillImageWithIcon> AddIconBar(Kit::Parent parent, const Ref<StarsPanel>& stars);
Ref<UIGridManager> AddStepGrid(Kit::Parent parent);

Ref<StarsPanel> AddStarsPanel(Kit::Parent parent, const Anchor& anchor);

}  // namespace Zelmor
