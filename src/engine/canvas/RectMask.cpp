/*
 * Narrows the clip handed down to the box around its rectangle in world space, so nested masks
 * intersect.
 */
#include "engine/canvas/RectMask.h"

#include "engine/canvas/CanvasContext.h"
#include "engine/canvas/RectMath.h"

namespace Zelmor {

void RectMask::PassDown(CanvasContext& context) const {
    if (!IsEnabled()) return;
    const Rect own = Transformed(Rectangle().LocalRect(), Owner().LocalToWorld());
    context.clip = context.clip ? Intersection(*context.clip, own) : own;
}

}  // namespace Zelmor
