#pragma once

#include "rewards/modules/RVModule.h"

namespace Zelmor {

class Animator;

/// Hears the events of a chest's animation.
class ChestCallback : public Component {
public:
    Event<> completeCallback;

    void AnimationComplete() { completeCallback.Invoke(); }
    void EntryHaptic() const;
    void IdleHaptic() const;
    void OpenHaptic() const;
    void SkinGetHaptic() const;
};

/// A chest that opens at a tap, and pays when its animation is over.
class FreeChest : public MultiplyingModule {
public:
    /// Passes an animation's events on to responses of the scene's choosing.
    class AnimationEventTrigger : public Component {
    public:
        Event<> animationCompleteEvent;
        Event<> entryHapticEvent;
        Event<> idleHapticEvent;
        Event<> openHapticEvent;

        void AnimationTriggered() { animationCompleteEvent.Invoke(); }
        void EntryHapticTriggered() { entryHapticEvent.Invoke(); }
        void IdleHapticTriggered() { idleHapticEvent.Invoke(); }
        void OpenHapticTriggered() { openHapticEvent.Invoke(); }
    };

    FreeChest() : MultiplyingModule("FreeChest") {}

    Ref<Animator> animator;
    Ref<ChestCallback> animationCallback;

    void StartStep() override;
    void Play() override;
    /// The player refuses the video: the chest vanishes, and the module closes.
    void TurnDownRV();

protected:
    void OnRVFailed() override;
};

}  // namespace Zelmor
