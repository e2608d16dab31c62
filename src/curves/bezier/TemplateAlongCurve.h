#pragma once

#include "curves/bezier/BezierCurve.h"

namespace Zelmor {

/// Puts its object at a distance along a curve.
class TemplateAlongCurve : public Component {
public:
    Ref<BezierCurve> bezierCurve;
    float distance = 0;
    float normalShift = 0;
    float deltaXPosition = 0;  // to the right of travel
    float deltaZPosition = 0;  // added to the distance
    /// The first placement moves nothing: it reads curve, distance and lift from where the object stands in its
    /// portion.
    bool getBezierCurveAtStart = false;

    void Init(float newDistance, float newNormalShift);
    void UpdateTemplatePosition();

private:
    void ReadPlaceFromPortion();
};

}  // namespace Zelmor
