#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace Zelmor {

class Image;

/// A hand that taps: two pictures shown in turn, with a pop on the second.
class TutoContainer : public Component {
public:
    std::array<Ref<Image>, 2> images;

    void ShowTuto();
    void OnDisable() override { StopAllRoutines(); }

private:
    Routine Blink();
};

}  // namespace Zelmor
