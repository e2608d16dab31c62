/*
 * Raises the event on a racer's first contact, remembered by a flag on the racer.
 */
#include "race/finish/FinishingLine.h"

#include "race/racers/PlayerBase.h"

namespace Zelmor {

void FinishingLine::OnTriggerEnter(Collider& other) {
    const auto racer = PlayerBase::Of(other);
    if (racer && !std::exchange(racer->hasEnteredFinishingLine, true)) enteringFinishLine->Raise(racer->GetIsPlayer());
}

}  // namespace Zelmor
