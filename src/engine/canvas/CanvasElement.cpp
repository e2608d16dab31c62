/*
 * Looks up the object's rectangle on first use and keeps it.
 */
#include "engine/canvas/CanvasElement.h"

namespace Zelmor {

RectTransform& CanvasElement::Rectangle() const {
    if (!rectangle) rectangle = RectTransform::Of(Owner());
    return *rectangle;
}

}  // namespace Zelmor
