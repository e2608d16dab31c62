#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace Zelmor {

/// What a transition waits for. The default one always holds.
struct Condition {
    static Condition Trigger(std::string name) { return {std::move(name), 1, true}; }
    static Condition Bool(std::string name, bool value) { return {std::move(name), value ? 1 : 0}; }
    static Condition Integer(std::string name, int value) { return {std::move(name), value}; }

    std::string parameter;
    int value = 0;
    bool isTrigger = false;
};

struct Transition {
    std::string from;  // empty for every state but `to`
    std::string to;
    Condition when;
    bool waitsForEnd = false;  // of the clip that is playing
    float fade = 0.1F;         // seconds
};

/// The states of an animator and the ways between them, shared by every animator that uses it. Finish it before the
/// first of them runs.
class AnimatorController {
public:
    struct State {
        std::string name;
        AnimationClipPtr clip;
    };

    /// The state takes the clip's name unless it is given one. The first state is the one that an animator starts in.
    void AddState(AnimationClipPtr clip, std::string name = {});
    /// A new state with an empty clip of the same name, to be filled in.
    AnimationClip& AddClip(std::string name, float length, AnimationClip::Wrap wrap = AnimationClip::Wrap::Once);
    /// Both states must exist. Of those that could be taken, the one added first is.
    void AddTransition(Transition transition);

    const std::vector<State>& States() const { return states; }
    /// -1 when there is none.
    int StateNamed(std::string_view name) const;

    float playFade = 0;  // seconds over which `Animator::Play` blends into a state

private:
    friend class Animator;

    struct Link {
        Transition transition;
        int from;  // -1 for any
        int to;
        int parameter;  // -1 for none
    };

    int ParameterNamed(std::string_view name) const;

    std::vector<State> states;
    std::vector<Link> links;
    std::vector<std::string> parameters;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace Zelmor
