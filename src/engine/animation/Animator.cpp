/*
 * Runs a state machine over animation clips: an update takes at most one open transition, moves
 * the clip's progress on, has the blender pose the objects and then invokes the events whose
 * markers were passed. Whatever changes the state goes through Enter, which resets progress, end
 * flag and fade together. States and parameters are indices into the shared controller, and the
 * parameter values are sized once in the constructor, so a parameter added to the controller later
 * would have no slot here.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {

Animator::Animator(AnimatorControllerPtr controller) : controller(std::move(controller)) {
    if (!this->controller || this->controller->states.empty()) {
        throw std::logic_error("an animator needs a controller with at least one state");
    }
    parameters.resize(this->controller->parameters.size());
}

void Animator::SetInteger(std::string_view parameter, int value) {
    if (const int index = controller->ParameterNamed(parameter); index >= 0) parameters.at(index) = value;
}

int Animator::GetInteger(std::string_view parameter) const {
    const int index = controller->ParameterNamed(parameter);
    return index >= 0 ? parameters.at(index) : 0;
}

void Animator::Play(std::string_view stateName) {
    EnterNamed(stateName, controller->playFade);
}

void Animator::PlayAt(std::string_view stateName, float clipProgress) {
    // Enter sets progress to 0, so the wanted point has to be written after it. An unknown state
    // changes nothing.
    if (EnterNamed(stateName, 0)) progress = Clamp01(clipProgress);
}

const std::string& Animator::StateName() const {
    return controller->states[state].name;
}

float Animator::ClipLength(std::string_view stateName) const {
    const int named = controller->StateNamed(stateName);
    return named < 0 ? 0 : controller->states[named].clip->length;
}

void Animator::FrameStep() {
    Update(usesUnscaledTime ? Time::UnscaledDelta() : Time::Delta());
}

void Animator::OnDisable() {
    if (Owner().IsActiveInHierarchy()) return;
    // This poses nothing by itself: the first state appears at the next Update, without a fade.
    // Triggers are cleared below so that an old one cannot fire then, while integers and bools
    // keep their values.
    Enter(0, 0);
    for (const auto& link : controller->links) {
        if (link.transition.when.isTrigger) parameters.at(link.parameter) = 0;
    }
}

void Animator::Update(float seconds) {
    // The pose that the objects have at the first update becomes the authored one.
    if (!blender.IsBound()) blender.Bind(*controller, Owner());
    TakeTransition();

    const AnimationClip& clip = Clip();
    const float played = seconds * std::max(speed, 0.0F);
    // RaiseEvents leaves out its lower bound, so a marker at exactly 0 would be missed when a
    // state starts. Starting just below the progress includes it. Clearing isFresh here also lets
    // RaiseEvents notice when a listener enters a state.
    const float from = std::exchange(isFresh, false) ? std::nextafter(progress, -1.0F) : progress;
    const float reached = clip.length > 0 ? progress + played / clip.length : 1;
    const bool wraps = clip.wrap == AnimationClip::Wrap::Loop && reached >= 1;
    // For a looping clip this holds only after an update that completes a lap. TakeTransition
    // reads it at the start of the next update.
    hasEnded = reached >= 1;
    progress = wraps ? Repeat(reached, 1) : Clamp01(reached);
    // The fade counts plain seconds, so speed does not stretch it.
    fadeTime += seconds;
    blender.Show(state, clip, progress, fadeTime < fadeLength ? glm::smoothstep(0.0F, fadeLength, fadeTime) : 1);

    // Listeners may change the state, so they run after everything else is settled. A looping clip
    // that goes from 0.9 to 1.2 raises the markers above 0.9 up to 1, then those from 0 up to 0.2.
    RaiseEvents(clip, from, Clamp01(reached));
    if (wraps) RaiseEvents(clip, -1, progress);
}

bool Animator::EnterNamed(std::string_view stateName, float fade) {
    const int named = controller->StateNamed(stateName);
    if (named < 0) {
        Log::Error(R"(The animator of "{}" has no state "{}")", Owner().name, stateName);
        return false;
    }
    Enter(named, fade);
    return true;
}

void Animator::Enter(int newState, float fade) {
    // The pose on show is kept for the fade to start from. Before the first update there are no
    // nodes yet, and binding supplies the authored pose instead.
    blender.Hold();
    state = newState;
    progress = 0;
    isFresh = true;
    hasEnded = false;
    fadeLength = fade;
    fadeTime = 0;
}

void Animator::TakeTransition() {
    const auto open = std::ranges::find_if(controller->links, [this](const auto& link) { return IsOpen(link); });
    if (open == controller->links.end()) return;
    // Taking the trigger here makes it pay for one transition, even if several links wait for it.
    if (open->transition.when.isTrigger) parameters.at(open->parameter) = 0;
    Enter(open->to, open->transition.fade);
}

bool Animator::IsOpen(const AnimatorController::Link& link) const {
    // A link from any state skips its own target, or it would restart that state in every update
    // while its condition holds.
    if (link.from < 0 ? link.to == state : link.from != state) return false;
    if (link.transition.waitsForEnd && !hasEnded) return false;
    return link.parameter < 0 || parameters.at(link.parameter) == link.transition.when.value;
}

void Animator::RaiseEvents(const AnimationClip& clip, float from, float to) {
    for (const auto& marker : clip.markers) {
        if (isFresh || !IsAlive()) return;  // a listener has ended this state
        if (marker.progress <= from || marker.progress > to) continue;
        if (const auto event = events.find(marker.event); event != events.end()) event->second.Invoke();
    }
}

}  // namespace Zelmor
