#pragma once

#include "engine/core/Math.h"

namespace Zelmor {

/// The part of a window that the game fills: centred, and in shape between 3:4 and 9:21.
struct Letterbox {
    Size corner;  // the bottom left one
    Size size;

    static Letterbox Within(Size window) {
        const Size size = glm::max(glm::min(window, Size(window.y * 3 / 4, window.x * 21 / 9)), 1);
        return {(window - size) / 2, size};
    }
};

}  // namespace Zelmor
