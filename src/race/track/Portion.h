#pragma once

#include <memory>
#include <vector>

#include "curves/bezier/BezierCurve.h"

namespace Zelmor {

struct Material;
class MeshAlongSplineV2;
using MaterialPtr = std::shared_ptr<Material>;

struct LateralVector {
    float left = 0;
    float right = 0;
};

/// One piece of track: a centre line with its ground and props.
class Portion : public Component {
public:
    Ref<BezierCurve> bezierPath;
    std::vector<Ref<BezierCurve>> bezierCurvesByLane;  // moved onto the racer's lane
    Ref<SceneObject> startPos;
    Ref<SceneObject> EndPos;  // where the next portion starts; above or below the last node, it makes a step
    int numLadderToUse = 0;   // the planks that getting through takes

    /// Fits a placed portion to one racer's copy of the track. `newMaterial` is an opponent's colour.
    void Init(float precision, float groundScale, const MaterialPtr& newMaterial, bool isPlayer, Vector3 laneOffset);
    void DestroyPortion();

    float realCurveLength() const { return bezierPath->realCurveLength(); }
    BezierPoint GetCurvePositionAt(float distance) { return bezierPath->GetBezierPointAt(distance); }

private:
    void Recolour(const MaterialPtr& material);
    void FitProps(float groundScale, bool isPlayer, Vector3 laneOffset);
    void BuildTiler(MeshAlongSplineV2& tiler, float groundScale, bool isPlayer);
    void MoveBy(SceneObject& object, Vector3 laneOffset) const;
};

}  // namespace Zelmor
