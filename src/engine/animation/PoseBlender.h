#pragma once

#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Ref.h"

namespace Zelmor {

/// The part of an animator that writes to objects. Whatever some clip of the controller moves, and the playing one does
/// not, goes back to how it was authored; everything else is left alone.
class PoseBlender {
public:
    bool IsBound() const { return !targets.empty(); }
    /// Finds the tracks' targets and takes their present pose as the authored one. A missing target is an error.
    void Bind(const AnimatorController& controller, SceneObject& root);
    /// Keeps the pose that was last shown, as the one to blend from.
    void Hold();
    /// Shows a state's clip, blended into the held pose by `weight`.
    void Show(int state, const AnimationClip& clip, float progress, float weight);

private:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    struct Node {
        std::string name;
        Ref<SceneObject> object;
        Pose authored;
        Pose held;
        Pose shown;
        bool moves = false;
        bool turns = false;
        bool scales = false;
    };
    /// The node of each of a clip's tracks and effects.
    struct Targets {
        std::vector<int> ofTracks;
        std::vector<int> ofEffects;
    };

    int NodeFor(const std::string& target, SceneObject& root);
    static void Apply(Node& node, float weight);

    std::vector<Node> nodes;
    std::vector<Targets> targets;  // by state
};

}  // namespace Zelmor
