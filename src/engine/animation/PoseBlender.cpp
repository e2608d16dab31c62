/*
 * Writes clip values to scene objects through a list of nodes, one for each distinct target name,
 * and keeps the node indices of every state's tracks and effects. Show rebuilds all poses from the
 * authored ones, lets the clip's tracks change them, blends them with the held poses and applies
 * them. Bind runs once before the first Show, and the clips must keep their tracks and effects in
 * the same order afterwards, as the index lists run parallel to them.
 */
#include "engine/animation/PoseBlender.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {

using enum AnimationClip::Property;

void PoseBlender::Bind(const AnimatorController& controller, SceneObject& root) {
    for (const auto& state : controller.States()) {
        // A state without tracks gets an entry too, so that the list can be indexed by state.
        Targets& ofState = targets.emplace_back();
        for (const auto& track : state.clip->tracks) {
            Node& node = nodes[ofState.ofTracks.emplace_back(NodeFor(track.target, root))];
            // The flags gather over all states, so a property that one state animates is also
            // written, as authored, while another plays.
            node.moves |= track.property == Position;
            node.turns |= track.property == Rotation;
            node.scales |= track.property == Scale;
        }
        for (const auto& effect : state.clip->effects) ofState.ofEffects.push_back(NodeFor(effect.target, root));
    }
}

int PoseBlender::NodeFor(const std::string& target, SceneObject& root) {
    const auto known = std::ranges::find(nodes, target, &Node::name);
    if (known != nodes.end()) return static_cast<int>(known - nodes.begin());

    Node& node = nodes.emplace_back(Node{target, target.empty() ? root : root.Find(target)});
    if (node.object) {
        node.authored = {node.object->LocalPosition(), node.object->LocalRotation(), node.object->LocalScale()};
        node.held = node.shown = node.authored;
    } else {
        // The node stays in the list without an object. The indices still line up, Apply skips it,
        // and the error comes once for each name.
        Log::Error(R"(The animator of "{}" finds no "{}" to move)", root.name, target);
    }
    return Count(nodes) - 1;
}

void PoseBlender::Hold() {
    // The shown pose already includes any unfinished blend, so a fade that is interrupted goes on
    // from what is on the screen.
    for (Node& node : nodes) node.held = node.shown;
}

void PoseBlender::Show(int state, const AnimationClip& clip, float progress, float weight) {
    for (Node& node : nodes) node.shown = node.authored;
    for (std::size_t index = 0; index < clip.tracks.size(); ++index) {
        const AnimationClip::Track& track = clip.tracks[index];
        Pose& pose = nodes[targets[state].ofTracks.at(index)].shown;
        const Vector3 value = track.values(progress);
        // Positions are offsets from the authored place: 2 with a track value of 0.5 gives 2.5.
        // Rotation and scale replace the authored value.
        if (track.property == Position) pose.position += value;
        if (track.property == Rotation) pose.rotation = Euler(value);
        if (track.property == Scale) pose.scale = value;
    }
    for (Node& node : nodes) Apply(node, weight);
    // Effects run once the objects are posed, and they take no part in the blend: they get the
    // progress but not the weight.
    for (std::size_t index = 0; index < clip.effects.size(); ++index) {
        const Ref<SceneObject>& target = nodes[targets[state].ofEffects.at(index)].object;
        if (target) clip.effects[index].effect(*target, progress);
    }
}

void PoseBlender::Apply(Node& node, float weight) {
    SceneObject* object = node.object.Get();
    if (!object) return;
    // This is a reference, so the blended pose is stored in the node for Hold to pick up.
    Pose& pose = node.shown;
    if (weight < 1) {
        pose = {Lerp(node.held.position, pose.position, weight), Lerp(node.held.rotation, pose.rotation, weight),
                Lerp(node.held.scale, pose.scale, weight)};
    }
    if (node.moves) object->SetLocalPosition(pose.position);
    if (node.turns) object->SetLocalRotation(pose.rotation);
    if (node.scales) object->SetLocalScale(pose.scale);
}

}  // namespace Zelmor
