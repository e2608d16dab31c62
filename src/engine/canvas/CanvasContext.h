#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"

namespace Zelmor {

class Canvas;

/// What an object inherits from the canvases, groups, masks and controls at and above it.
struct CanvasContext {
    /// The nearest canvas that has a sorting order of its own.
    const Canvas* sortedWith = nullptr;
    bool isShown = true;
    bool hasRaycaster = false;
    bool blocksRaycasts = true;
    float alpha = 1;
    Color tint = kWhite;
    std::optional<Rect> clip;  // in world x and y
};

}  // namespace Zelmor
