#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace Zelmor {

/// The part of the window that the game fills, in pixels.
class Screen : public Service<Screen> {
public:
    explicit Screen(Size size) : size(size) {}

    static Size PixelSize() { return Get().size; }
    static int Width() { return Get().size.x; }
    static int Height() { return Get().size.y; }
    /// Width over height.
    static float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }
    static Event<>& Resized() { return Get().resized; }

    /// For the owner of the window.
    void Resize(Size newSize) {
        newSize = glm::max(newSize, 1);
        if (std::exchange(size, newSize) != newSize) resized.Invoke();
    }

private:
    Size size;
    Event<> resized;
};

}  // namespace Zelmor
