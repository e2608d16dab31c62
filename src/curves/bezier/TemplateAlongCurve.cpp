/*
 * Places the object from a distance along a curve, with a lift along the normal and a shift to the
 * side. When the flag is set, the update instead works these values out from where the object
 * stands, and later updates use them.
 */
#include "curves/bezier/TemplateAlongCurve.h"

#include "race/track/Portion.h"

namespace Zelmor {

void TemplateAlongCurve::Init(float newDistance, float newNormalShift) {
    distance = newDistance;
    normalShift = newNormalShift;
}

void TemplateAlongCurve::UpdateTemplatePosition() {
    if (getBezierCurveAtStart) {
        ReadPlaceFromPortion();
    } else if (bezierCurve) {
        const BezierPoint point = bezierCurve->GetBezierPointAt(std::max(distance + deltaZPosition, 0.0F));
        Owner().SetPosition(point.globalPosition + point.globalNormal * normalShift +
                            point.globalPerpendicular * deltaXPosition);
        Owner().SetRotation(point.globalRotation);
    }
}

void TemplateAlongCurve::ReadPlaceFromPortion() {
    const auto portion = Owner().GetComponentInParent<Portion>();
    if (!portion) return;
    const auto point = portion->bezierPath->GetClosestBezierPoint(Owner().Position());
    if (!point) return;
    Init(point->realDistance,
         Owner().LocalPosition().y - portion->Owner().InverseTransformPoint(point->globalPosition).y);
    bezierCurve = portion->bezierPath;
    // Cleared only on success, so a missing portion or point is looked for again at the next
    // update.
    getBezierCurveAtStart = false;
    deltaXPosition = deltaZPosition = 0;
}

}  // namespace Zelmor
