/*
 * Picks clips from a private copy of the lists and plays them on the animator. Idle, parkour and
 * sprint each keep their own counter, so one kind does not disturb another's turn.
 */
#include "race/effects/AnimationManager.h"

#include "engine/animation/Animator.h"
#include "framework/utilities/TXRandom.h"

namespace Zelmor {
namespace {

const std::string& TakeNext(const std::vector<std::string>& list, int& count) {
    // With three clips the counts 0, 1, 2, 3 give entries 0, 1, 2, 0. The list must not be empty,
    // which the callers check first.
    return list[count++ % list.size()];
}

}  // namespace

void AnimationManager::OnCreated() {
    // A copy, so that ShuffleLists leaves the order in the asset alone.
    clips = *animationManagerSO;
}

void AnimationManager::ShuffleLists() {
    for (auto* list : {&clips.IDLE_ANIMS, &clips.PARKOUR_ANIMS, &clips.DANCE_ANIM, &clips.SPRINT_ANIMS}) {
        TXRandom::Shuffle(*list);
    }
}

void AnimationManager::SetIdleAnim() {
    if (clips.IDLE_ANIMS.empty()) return;
    Play(TakeNext(clips.IDLE_ANIMS, idleCount));
    animator->speed = 1;
}

void AnimationManager::SetParkourAnim(float duration) {
    if (clips.PARKOUR_ANIMS.empty()) return;
    const std::string& clip = TakeNext(clips.PARKOUR_ANIMS, parkourCount);
    Play(clip);
    // A clip of 2 seconds with a duration of 0.5 plays at speed 4.
    if (duration > 0) animator->speed = animator->ClipLength(clip) / duration;
}

void AnimationManager::SetSprintAnim() {
    constexpr float kLapsPerSecond = 3;
    if (clips.SPRINT_ANIMS.empty()) return;
    const std::string& clip = TakeNext(clips.SPRINT_ANIMS, sprintCount);
    Play(clip);
    animator->speed = animator->ClipLength(clip) * kLapsPerSecond;
}

void AnimationManager::SetDanceAnim() {
    if (clips.DANCE_ANIM.empty()) return;
    StartTask(PlayAfterPause(clips.DANCE_ANIM[Random::Int(0, Count(clips.DANCE_ANIM))], 0.1F));
}

void AnimationManager::SetSprint() {
    StartTask(PlayAfterPause("SPRINT", 0.016F));
}

void AnimationManager::Play(const std::string& clip) const {
    animator->SetEnabled(true);
    animator->Play(clip);
}

// The name is taken by value because the routine outlives the caller's string.
Routine AnimationManager::PlayAfterPause(std::string clip, float pause) const {
    animator->SetEnabled(false);
    co_await RealSeconds(pause);
    Play(clip);
}

}  // namespace Zelmor
