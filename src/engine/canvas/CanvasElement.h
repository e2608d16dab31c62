#pragma once

#include "engine/canvas/RectTransform.h"

namespace Zelmor {

struct CanvasContext;

/// A component that belongs under a canvas and has a rectangle.
class CanvasElement : public Component {
public:
    /// Its object's, which is added if there is none.
    RectTransform& Rectangle() const;

    /// Changes what its object and those below it inherit when they are drawn or hit.
    virtual void PassDown(CanvasContext& /*context*/) const {}

    void OnCreated() override { Rectangle(); }

private:
    mutable Ref<RectTransform> rectangle;
};

}  // namespace Zelmor
