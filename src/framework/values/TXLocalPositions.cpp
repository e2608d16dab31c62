/*
 * Reads an object's local position, angles and scale into a pose and writes them back, so one
 * object's pose can be given to another.
 */
#include "framework/values/TXLocalPositions.h"

#include "engine/scene/SceneObject.h"

namespace Zelmor {

TXLocalPositions::TXLocalPositions(const SceneObject& object)
    : TXLocalPositions(object.LocalPosition(), object.LocalEulerAngles(), object.LocalScale()) {}

void TXLocalPositions::SetLocalPositions(SceneObject& object) const {
    object.SetLocalPosition(localPosition);
    object.SetLocalEulerAngles(localEulerAngles);
    object.SetLocalScale(localScale);
}

}  // namespace Zelmor
