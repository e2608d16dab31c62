/*
 * Builds the tables that animators run on. Names of states and parameters are resolved to indices
 * when a transition is added, so checking a link while running compares only integers. States must
 * therefore be added before the transitions that name them.
 */
#include "engine/animation/AnimatorController.h"

namespace Zelmor {

void AnimatorController::AddState(AnimationClipPtr clip, std::string name) {
    if (name.empty()) name = clip->name;
    states.push_back({std::move(name), std::move(clip)});
}

AnimationClip& AnimatorController::AddClip(std::string name, float length, AnimationClip::Wrap wrap) {
    AddState(std::make_shared<AnimationClip>(std::move(name), length, wrap));
    // The reference is to the shared clip, not to an entry of the vector, so it stays valid when
    // more states are added.
    return *states.back().clip;
}

void AnimatorController::AddTransition(Transition transition) {
    const int from = StateNamed(transition.from);
    const int to = StateNamed(transition.to);
    if (to < 0 || (from < 0 && !transition.from.empty())) {
        throw std::logic_error("add the states \"" + transition.from + "\" and \"" + transition.to +
                               "\" before a transition");
    }
    const std::string& name = transition.when.parameter;
    // The first transition that names a parameter registers it, and later ones share its index. An
    // empty name is never registered and so yields -1.
    if (!name.empty() && ParameterNamed(name) < 0) parameters.push_back(name);
    const int parameter = ParameterNamed(name);
    links.push_back({std::move(transition), from, to, parameter});
}

int AnimatorController::StateNamed(std::string_view name) const {
    // If two states share a name, the first one added is found.
    const auto found = std::ranges::find(states, name, &State::name);
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

int AnimatorController::ParameterNamed(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name);
    return found == parameters.end() ? -1 : static_cast<int>(found - parameters.begin());
}

}  // namespace Zelmor
