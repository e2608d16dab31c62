#pragma once

#include "content/track/Course.h"
#include "engine/geometry/Primitives.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace Zelmor {

/// A curve along z, with a node at each of these distances and its control points on the nodes.
inline Ref<BezierCurve> StraightCurve(std::initializer_list<float> stops) {
    std::vector<SplineNode> nodes;
    for (const float z : stops) nodes.push_back({.position = kForward * z, .direction = kForward * z});
    const auto curve = AddCurve(*SceneObject::Create("Holder"), nodes);
    curve->Init();
    return curve;
}

/// A template that is `length` long along x, and is known by its material's name.
inline Ref<SceneObject> Block(float length, const std::string& name = "") {
    const auto block = SceneObject::CreateTemplate(name);
    block->AddComponent<MeshRenderer>(Primitives::Box({length, 1, 1}), Material::Lit())->material->name = name;
    return block;
}

}  // namespace Zelmor
