#pragma once

#include "engine/geometry/Spline.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {

/// Scatters copies of a template along the spline on or above its object. The same settings give the same scattering.
class TemplateAlongSpline : public Component {
public:
    Ref<SceneObject> templateObject;
    // Each range is the most that chance adds to its value.
    float scale = 1;
    float scaleRange = 0;
    float spacing = 1;
    float spacingRange = 0;
    float offset = 0;  // sideways
    float offsetRange = 0;
    bool isRandomYaw = false;
    int randomSeed = 0;

    /// Replaces the copies. It reseeds the run's shared generator.
    void Sow();
    void DestroyAll();

    Ref<SceneObject> generated() const { return holder; }

    void OnEnable() override;

private:
    void SowOne(const SplineSample& sample) const;

    Ref<SceneObject> holder;
    Ref<Spline> spline;
};

}  // namespace Zelmor
