#pragma once

#include "content/kit/Basics.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/TextField.h"
#include "engine/canvas/controls/Toggle.h"

namespace Zelmor::Kit {

/// A sliding switch, usually 190 by 120.
Ref<Toggle> AddToggle(Parent parent, std::string name, const Anchor& anchor, bool isOn = false);
/// From 0 to 1, usually 640 by 120.
Ref<Slider> AddSlider(Parent parent, std::string name, const Anchor& anchor, float value = 0);
/// Usually 640 by 120.
Ref<TextField> AddTextField(Parent parent, std::string name, const Anchor& anchor, std::string placeholder = {});

}  // namespace Zelmor::Kit
