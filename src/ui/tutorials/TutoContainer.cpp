/*
 * Alternates two pictures on a real-time beat until the component is disabled.
 */
#include "ui/tutorials/TutoContainer.h"

#include "engine/canvas/Image.h"
#include "framework/utilities/SUtil.h"

namespace Zelmor {

void TutoContainer::ShowTuto() {
    StopAllRoutines();
    StartRoutine(Blink());
}

Routine TutoContainer::Blink() {
    constexpr float kBeat = 0.15F;
    for (bool isSecond = false;; isSecond = !isSecond) {
        images[0]->Owner().SetActive(!isSecond);
        images[1]->Owner().SetActive(isSecond);
        // Out and back take half a beat each, 0.075 + 0.075 = 0.15, so the pop ends with the
        // picture.
        if (isSecond) SUtil::SetAndDoScale(Owner(), 1, 1.5F, kBeat / 2).Loops(2, Loop::Yoyo);
        co_await RealSeconds(kBeat);
    }
}

}  // namespace Zelmor
