#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace Zelmor {

/// Width over height.
inline float AspectOf(Vector2 size) {
    return size.y > 0 ? size.x / size.y : 1;
}

/// The part of the window that the game fills, in pixels.
class Screen : public Service<Screen> {
public:
    explicit Screen(Size size) : size(size) {}

    static Size PixelSize() { return Get().size; }
    static int Width() { return Get().size.x; }
    static int Height() { return Get().size.y; }
    static float Aspect() { return AspectOf(PixelSize()); }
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
