#pragma once

#include <string>
#include <vector>

#include "curves/TemplateSequence.h"
#include "curves/bezier/BezierCurve.h"
#include "curves/conveyor/TreadmillPart.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/Collider.h"

namespace Zelmor {

/// A row of parts that runs endlessly along a curve, and may ripple: a part that leaves at one end comes back in at the
/// other. The row lies in the treadmill's own space, so it follows when that is moved; its wave rises from a curve that
/// runs along local x.
class Treadmill : public Component {
public:
    TEMPLATE_MODE templateMode = TEMPLATE_MODE::ORDER;
    std::vector<Ref<SceneObject>> meshTemplate;
    Ref<SceneObject> UseThisRendererBounds;  // measured in place of every template
    Ref<BezierCurve> bezierCurve;
    Vector3 rotation = kZero;
    Vector3 scale = kOne;
    float spawnDist = 1;  // the gap between two parts
    bool doStretch = false;
    bool doRotate = false;  // parts follow the curve's direction

    bool doAnimation = false;
    float AnimationSpeed = 1;        // places in the row a second; negative runs backward
    Vector3 scaleAtStartEnd = kOne;  // of a part as it enters or leaves,
    float scaleTimeRatio = 1;        // and over how much of a place that wears off
    float velocityRatio = 0;         // at 0, parts ignore contacts
    bool showUnusedPartAtStart = false;
    bool showUnusedPartAtEnd = false;
    std::string hideObjectList = "1,1,1,1";  // dealt to the parts as they enter; anything but "1" hides

    LayerMask layerForColliders;
    PhysicMaterialPtr physicMaterialForColliders;
    bool castShadows = false;
    bool receiveShadows = true;
    bool onPlayerLevelOnly = false;

    bool doWaveAnimation = false;
    float waveAmplitude = 1;
    float waveLength = 1;  // degrees of phase for each unit along the curve
    float waveSpeed = 1;   // degrees a second
    float wavePos = 0;
    float waveSmoothRatio = 0;  // the share of the curve over which the wave fades in, and out

    void OnCreated() override;
    void OnDestroy() override { Clear(); }

    void Build();
    void Clear();
    /// One physics step.
    void DoUpdate();

    /// The moving parts, in the curve's order.
    const std::vector<Ref<TreadmillPart>>& treadmillPartsList() const { return parts; }

private:
    /// A place in the row: the Catmull-Rom segment that whichever part is in it travels along.
    struct Place {
        Vector3 before;
        Vector3 start;
        Vector3 end;
        Vector3 after;
        Vector3 templateScale;
        Quaternion templateRotation;
        float spacing;  // from the place before

        Vector3 GetCurvePosition(float t) const;
        Vector3 GetTangent(float t) const;
    };

    struct Row {
        std::vector<int> templateIndex;
        std::vector<float> spawnLengths;  // from the part before
    };

    bool RunsBackward() const { return AnimationSpeed < 0; }
    float MeasureTemplate(const SceneObject& original) const;
    Row UpdateMeshTemplate() const;
    Place PlaceAt(const std::vector<Vector3>& points, int index, const SceneObject& original, float spacing) const;
    Ref<TreadmillPart> CreatePart(const Ref<SceneObject>& original, Vector3 position);
    void SetSpareAside(Vector3 first, Vector3 last);
    void DealVisibility(const TreadmillPart& part);

    void Recycle();
    void ScaleEnd(int index, float progress) const;
    void PoseParts(float progress) const;
    float WaveHeight(float distance) const;

    std::vector<Place> places;
    std::vector<Ref<TreadmillPart>> parts;  // one for each place
    Ref<TreadmillPart> sparePart;
    std::vector<bool> pattern;
    int patternIndex = 0;
    float catmullPos = 0;  // of every part within its place
    double waveTime = 0;
};

}  // namespace Zelmor
