/*
 * Gives a racer's host an AnimationManager and connects it to the figure's animator and to a set
 * of clip lists. The lists are one asset, filled from FigureClips when RacerAnimations is
 * constructed.
 */
#include "content/racers/RacerAnimations.h"

#include "content/Authored.h"
#include "content/Create.h"
#include "content/racers/figure/FigureClips.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {
namespace {

struct RacerAnimations {
    RacerAnimations() {
        const auto& clips = Authored<FigureClips>();
        // Has to come first, as the lines below write through the reference it fills.
        Create(lists, "Race/Racer Animations");
        lists->IDLE_ANIMS = clips.idles;
        lists->SPRINT_ANIMS = clips.sprints;
        lists->PARKOUR_ANIMS = clips.parkour;
        lists->DANCE_ANIM = clips.dances;
    }

    Ref<AnimationManagerSO> lists;
};

}  // namespace

Ref<AnimationManager> AddAnimationManager(const Ref<SceneObject>& host, const Ref<Animator>& animator) {
    Ref<AnimationManager> manager = host->AddComponent<AnimationManager>();
    manager->animationManagerSO = Authored<RacerAnimations>().lists;
    manager->animator = animator;
    return manager;
}

}  // namespace Zelmor
