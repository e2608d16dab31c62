/*
 * Lines copies of the listed templates up along the curve, taking them in turn until its length is
 * used up. `spawned` keeps the copies: its size picks the next template, and each new run destroys
 * the old copies first.
 */
#include "curves/bezier/BezierCurve.h"
#include "engine/render/Renderer.h"

namespace Zelmor {

void BezierCurve::SpawnTemplates() {
    RemoveSpawnTemplates();
    if (spawnTemplateList.empty()) return;
    const Ref<SceneObject> parent = spawnParent ? spawnParent : Ref(Owner());
    const auto sizeOf = [&](const SceneObject& original) {
        const auto renderer = original.GetComponentInChildren<Renderer>();
        return renderer ? renderer->WorldBounds().Size().x * templateScale * parent->WorldScale().x : 1;
    };
    float lap = 0;
    for (const auto& original : spawnTemplateList) lap += sizeOf(*original) + shiftPosition.z;
    // A negative gap can outweigh the sizes, and then the loop below would never reach the end.
    if (lap <= 0) return;

    for (float distance = 0; distance < length;) {
        const Ref<SceneObject> original = spawnTemplateList[spawned.size() % spawnTemplateList.size()];
        // Sizes of 2 and a gap of 0.5 give 1, 3.5, 6: the first copy starts flush with the curve.
        distance += spawned.empty() ? sizeOf(*original) / 2 : sizeOf(*original) + shiftPosition.z;
        if (distance > length) break;
        const BezierPoint point = GetBezierPointAt(distance);
        const Vector3 position = point.globalPosition + point.globalNormal * shiftPosition.y;
        const auto object = Instantiate(original, {parent, position, point.globalRotation});
        object->SetLocalPosition(object->LocalPosition() + kRight * shiftPosition.x);
        object->SetLocalScale(templateScale);
        spawned.push_back(object);
    }
}

void BezierCurve::RemoveSpawnTemplates() {
    for (const auto& object : std::exchange(spawned, {})) Destroy(object);
}

}  // namespace Zelmor
