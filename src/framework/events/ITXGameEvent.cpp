/*
 * Keeps a channel's listener list usable while it is being visited: a leaving listener's place is
 * emptied, and the gaps are erased once no raise is under way.
 */
#include "framework/events/ITXGameEvent.h"

#include <algorithm>

namespace Zelmor {

void EventChannel::RegisterListener(ITXGameEventListener& listener) {
    eventListeners.emplace_back(listener);
}

void EventChannel::UnregisterListener(ITXGameEventListener& listener) {
    const auto place = std::find(eventListeners.begin(), eventListeners.end(), &listener);
    if (place == eventListeners.end()) return;
    *place = nullptr;
    CloseGaps();
}

void EventChannel::CloseGaps() {
    if (raisesUnderWay == 0) std::erase(eventListeners, nullptr);
}

}  // namespace Zelmor
