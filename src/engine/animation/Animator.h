#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/PoseBlender.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Zelmor {

/// Plays a controller's states on its object and those below it. Disabled, it holds the pose; when its object is
/// deactivated it goes back to its first state. Naming a state that the controller lacks is an error; a parameter that
/// no transition reads is ignored.
class Animator final : public Component {
public:
    explicit Animator(AnimatorControllerPtr controller);

    float speed = 1;
    bool usesUnscaledTime = false;

    void SetInteger(std::string_view parameter, int value);
    int GetInteger(std::string_view parameter) const;
    void SetBool(std::string_view parameter, bool value) { SetInteger(parameter, value ? 1 : 0); }
    /// It stays set until a transition takes it.
    void SetTrigger(std::string_view parameter) { SetInteger(parameter, 1); }

    /// Starts a state from its beginning, even the one that is playing.
    void Play(std::string_view stateName);
    /// Cuts to a point of a state's clip, given in 0..1.
    void PlayAt(std::string_view stateName, float clipProgress);
    const std::string& StateName() const;
    /// In seconds; 0 when there is no such state.
    float ClipLength(std::string_view stateName) const;

    /// Raised by the clips' signals of this name: `On("OpenHaptic").Add(chest, &ChestCallback::OpenHaptic)`.
    Event<>& On(const std::string& event) { return events[event]; }

    /// Moves on and poses the objects now, enabled or not. Every frame does this by itself.
    void Update(float seconds);

    void FrameStep() override;
    void OnDisable() override;

private:
    const AnimationClip& Clip() const { return *controller->states[state].clip; }
    bool EnterNamed(std::string_view stateName, float fade);
    void Enter(int newState, float fade);
    void TakeTransition();
    bool IsOpen(const AnimatorController::Link& link) const;
    void RaiseEvents(const AnimationClip& clip, float from, float to);

    AnimatorControllerPtr controller;
    std::vector<int> parameters;
    std::map<std::string, Event<>> events;
    PoseBlender blender;
    int state = 0;
    float progress = 0;   // of the present lap
    bool isFresh = true;  // nothing of the state has been played yet
    bool hasEnded = false;
    float fadeLength = 0;
    float fadeTime = 0;
};

}  // namespace Zelmor
