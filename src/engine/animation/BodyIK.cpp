/*
 * Bends each arm with a two-bone solution and then turns the head, after the frame step has posed
 * the figure. Each turn records the joint's local rotation before and after it. The next frame
 * first puts back the joints that still have the written rotation, so partial weights do not pile
 * up on joints that nothing else poses.
 */
#include "engine/animation/BodyIK.h"

#include "engine/scene/SceneObject.h"

namespace Zelmor {
namespace {

constexpr float kShortest = 1e-4F;

/// The rotation that a joint needs for its child to lie toward a point.
Quaternion Pointing(const SceneObject& joint, const SceneObject& child, Vector3 point) {
    return FromToRotation(child.Position() - joint.Position(), point - joint.Position()) * joint.Rotation();
}

}  // namespace

void BodyIK::AfterFrameStep() {
    UndoOverrides();
    Reach(leftHand);
    Reach(rightHand);
    if (lookAt.weight > 0 && lookAt.head && lookAt.target) {
        Turn(*lookAt.head, LookRotation(lookAt.target->Position() - lookAt.head->Position(), Owner().Up()),
             lookAt.weight);
    }
}

// A joint that the animator has posed since needs no undoing.
void BodyIK::UndoOverrides() {
    for (const auto& [joint, before, after] : overrides) {
        if (joint && joint->LocalRotation() == after) joint->SetLocalRotation(before);
    }
    overrides.clear();
}

void BodyIK::Reach(const Arm& arm) {
    if (!arm.shoulder || !arm.elbow || !arm.hand || !arm.target) return;
    if (arm.positionWeight > 0) {
        const Vector3 root = arm.shoulder->Position();
        // A weight of 0.5 sends the hand half of the way from where it is now to the target.
        const Vector3 goal = Lerp(arm.hand->Position(), arm.target->Position(), arm.positionWeight);
        const float upper = glm::distance(root, arm.elbow->Position());
        const float lower = glm::distance(arm.elbow->Position(), arm.hand->Position());
        // The lower limit keeps the division below from being by zero, and the upper one stops at
        // a nearly straight arm.
        const float span = Clamp(glm::distance(root, goal), kShortest, upper + lower + kShortest);
        // The law of cosines gives how far along the line to the goal the elbow lies. With bones
        // of 3 and 4 and a span of 5 it is 18 / 10 = 1.8, and the elbow stands 2.4 off the line.
        // The clamp keeps the square root below from going negative when no triangle fits.
        const float along = Clamp((span * span + upper * upper - lower * lower) / (2 * span), -upper, upper);

        const Vector3 line = Normalized(goal - root);
        const Vector3 wanted = Owner().TransformDirection(arm.elbowDirection);
        const Vector3 bend = Lerp(Normalized(arm.elbow->Position() - root), wanted, arm.positionWeight);
        const Vector3 aside = Normalized(ProjectOnPlane(bend, line)) * std::sqrt(upper * upper - along * along);
        Turn(*arm.shoulder, Pointing(*arm.shoulder, *arm.elbow, root + line * along + aside), 1);
        // The shoulder's turn has carried the elbow and hand along, so this must come second and
        // read their new positions.
        Turn(*arm.elbow, Pointing(*arm.elbow, *arm.hand, goal), 1);
    }
    // This comes last, since turning the joints above also turns the hand.
    if (arm.rotationWeight > 0) Turn(*arm.hand, arm.target->Rotation(), arm.rotationWeight);
}

void BodyIK::Turn(SceneObject& joint, Quaternion rotation, float weight) {
    const Quaternion before = joint.LocalRotation();
    joint.SetRotation(Slerp(joint.Rotation(), rotation, weight));
    // The rotation is read back from the joint so that UndoOverrides can compare for exact
    // equality.
    overrides.push_back({joint, before, joint.LocalRotation()});
}

}  // namespace Zelmor
