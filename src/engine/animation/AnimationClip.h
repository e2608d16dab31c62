#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Zelmor {

class SceneObject;

/// A movement of named objects. A track names its target (an object below the animator's, or "" for that one itself)
/// and is a function of the clip's progress, which runs from 0 to 1.
///
///     clip->Turn("Lid", Keys({{0, kZero}, {0.6F, {-110, 0, 0}}, {1, {-100, 0, 0}}})).Signal(1, "AnimationComplete");
class AnimationClip {
public:
    enum class Wrap { Once, Loop };
    enum class Property { Position, Rotation, Scale };
    using Values = std::function<Vector3(float progress)>;
    using Effect = std::function<void(SceneObject& target, float progress)>;

    struct Track {
        std::string target;
        Property property;
        Values values;
    };
    struct EffectTrack {
        std::string target;
        Effect effect;
    };
    struct Marker {
        float progress;
        std::string event;
    };

    AnimationClip(std::string name, float length, Wrap wrap = Wrap::Once)
        : name(std::move(name)), length(length), wrap(wrap) {}

    /// An offset from the authored local position.
    AnimationClip& Move(std::string target, Values offsets);
    /// Local Euler angles.
    AnimationClip& Turn(std::string target, Values degrees);
    AnimationClip& Scale(std::string target, Values scales);
    /// Anything else, such as an alpha or a colour. Effects are not blended, and not undone when the clip is left.
    AnimationClip& Drive(std::string target, Effect effect);
    /// Raises the animator's event of this name whenever the clip gets this far.
    AnimationClip& Signal(float progress, std::string event);

    std::string name;
    float length;  // seconds
    Wrap wrap;
    std::vector<Track> tracks;
    std::vector<EffectTrack> effects;
    std::vector<Marker> markers;
};

using AnimationClipPtr = std::shared_ptr<AnimationClip>;

struct VectorKey {
    float progress;
    Vector3 value;
};

/// Eases from each key to the next, and holds the first and the last. The keys are in order.
AnimationClip::Values Keys(std::vector<VectorKey> keys);

}  // namespace Zelmor
