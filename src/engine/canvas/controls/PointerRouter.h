#pragma once

#include <vector>

#include "engine/canvas/controls/PointerHandlers.h"
#include "engine/input/Finger.h"

namespace Zelmor {

/// Turns fingers into presses, clicks and drags on the objects that they hit, and gives keys to the focused text
/// field. It lives as long as the run's input.
class PointerRouter {
public:
    PointerRouter();

private:
    struct Press {
        int fingerId;
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;
        bool isDragging = false;
    };

    void Down(const Finger& finger);
    void Move(const Finger& finger);
    void Up(const Finger& finger);
    std::vector<Press>::iterator Find(const Finger& finger);

    std::vector<Press> presses;
};

}  // namespace Zelmor
