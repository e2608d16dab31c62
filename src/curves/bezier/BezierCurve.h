#pragma once

#include <optional>
#include <vector>

#include "curves/bezier/BezierNode.h"
#include "curves/bezier/BezierPoint.h"
#include "engine/geometry/CubicBezier.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {

/// A path of cubic segments through the `BezierNode`s on its direct children. Nodes are read where they are now;
/// lengths and samples are those of the last `Init` or extraction.
class BezierCurve : public Component {
public:
    bool loop = false;

    float curvePrecision = 0.1F;  // the sampling step
    bool usePattern = false;
    std::vector<float> pattern{1, 2, 4, 2};  // steps used in turn
    bool doStretch = false;                  // fit the steps to the curve, and sample its very end
    bool forceNormals = false;
    Vector3 newNormal = kUp;
    bool extractCurveAtStart = false;

    std::vector<Ref<SceneObject>> spawnTemplateList;
    Vector3 shiftPosition = kZero;  // sideways, along the normal, and the gap between two objects
    float templateScale = 1;
    Ref<SceneObject> spawnParent;
    bool spawnTemplatesAtStart = false;

    void StartStep() override;

    std::vector<Ref<BezierNode>> GetBezierNodes() const;
    /// Finds the nodes and measures the curve.
    void Init();
    float GetCurveLength();
    void UpdateBezierNodesNormals();

    const std::vector<Ref<BezierNode>>& bezierNodes() const { return nodes; }
    Vector3 startPosition() const { return start; }
    Vector3 endPosition() const { return end; }
    float realCurveLength() const { return length; }
    /// By segment; the closing one comes last.
    const std::vector<float>& realCurveLengths() const { return segmentLengths; }
    /// In the world.
    CubicBezier Segment(int index) const;

    /// Samples by the authored settings. The queries below do so once by themselves.
    void CurveExtraction();
    /// Both replace the samples and return them; a curve without nodes returns none and keeps the old ones.
    std::vector<BezierPoint> CurveExtract(float precision, bool stretch);
    std::vector<BezierPoint> CurveExtract(const std::vector<float>& lengths, bool stretch);
    const std::vector<BezierPoint>& bezierPointList() const { return samples; }
    std::vector<Vector3> GetBezierPointList(BEZIER_POINT_TYPE bezierPointType) const;

    /// Stops at the end; a negative distance lies before the start.
    BezierPoint GetBezierPointAt(float distance);
    /// Empty when the curve has no sample.
    std::optional<BezierPoint> GetClosestBezierPoint(Vector3 position);

    /// The unit normal of the triangle, by the left-hand rule; zero for one without area.
    static Vector3 GetNormal(Vector3 a, Vector3 b, Vector3 c);
    /// How far `b` lies from `a` in lengths of `b` to `c`; negative when `a` lies beyond `b`, seen from `c`.
    static float GetPercentageAlong(Vector3 a, Vector3 b, Vector3 c);
    /// The foot of `p` on the endless line through `a` and `b`.
    static Vector3 GetPoint(Vector3 p, Vector3 a, Vector3 b);
    /// The same point as `CubicBezier::DeCasteljausAlgorithm`, in fewer operations.
    static Vector3 FastCubicBezier(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);

    /// Lays copies of `spawnTemplateList` along the curve, in place of the last row.
    void SpawnTemplates();
    void RemoveSpawnTemplates();
    const std::vector<Ref<SceneObject>>& spawnedTemplates() const { return spawned; }

private:
    int SegmentCount() const;
    bool BeginExtraction(bool stretch);
    float StepScale() const;
    Vector3 NormalAt(float distance) const;

    std::vector<Ref<BezierNode>> nodes;
    Vector3 start = kZero;
    Vector3 end = kZero;
    float length = 0;
    std::vector<float> segmentLengths;
    std::vector<BezierPoint> samples;
    bool curveExtracted = false;
    std::vector<Ref<SceneObject>> spawned;
};

}  // namespace Zelmor
