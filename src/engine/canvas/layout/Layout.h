#pragma once

#include "engine/canvas/CanvasElement.h"

namespace Zelmor {

/// Sizes or places rectangles. It does so at the end of a frame in which something that it depends on has changed, or
/// at once in `Canvases::ForceUpdate`.
class Layout : public CanvasElement {
public:
    /// Whether its own rectangle takes the size that its content needs.
    void SetFitsContent(bool width, bool height);

    void Invalidate() { isStale = true; }
    /// Invalidates the object's layout, if it has one.
    static void InvalidateOn(const SceneObject& object);
    /// Answers whether there was anything to do.
    bool ArrangeIfStale();

    void OnCreated() override;
    void OnEnable() override { Invalidate(); }

protected:
    void FitTo(Vector2 contentSize) const;

    template <class T>
    void Change(T& setting, const T& value) {
        if (std::exchange(setting, value) != value) Invalidate();
    }

private:
    virtual void Arrange() = 0;

    glm::bvec2 fitsContent{false};
    bool isStale = true;
};

/// Gives the `Text` on its object the width that it needs, or what else `SetFitsContent` says.
class TextFitter final : public Layout {
public:
    TextFitter() { SetFitsContent(true, false); }

private:
    void Arrange() override;
};

}  // namespace Zelmor
