/*
 * Draws a row of keys and flips them between ready and spent. The row leans on SetKeyEnabled,
 * whose answer tells whether a key really changed.
 */
#include "rewards/chest_room/KeyArea.h"

#include <algorithm>

#include "engine/canvas/Image.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {

bool KeyVisual::SetKeyEnabled(bool enabled) {
    if (!image) image = Owner().GetComponent<Image>();
    image->sprite = enabled ? keyEnable : keyDisable;
    image->color = enabled ? kWhite : disableColor;
    fadeLight->SetEnabled(enabled);
    return std::exchange(isKeyEnable, enabled) != enabled;
}

void KeyArea::SetKeys(int numberOfKey) {
    while (Count(keys) < numberOfKey) keys.push_back(Instantiate(keyTemplate, {.parent = Owner()}));
    int remaining = numberOfKey;
    // A key that is already ready does not count toward the number.
    for (const auto& key : keys) {
        if (remaining > 0 && key->CanBeEnable()) --remaining;
    }
}

bool KeyArea::UseAKey() {
    // The test itself spends the key, and any_of stops at the first that changed, so one call
    // spends at most one.
    return std::any_of(keys.rbegin(), keys.rend(), [](const auto& key) { return key->CanBeDisable(); });
}

bool KeyArea::IsAKeyAvailable() const {
    return std::ranges::any_of(keys, [](const auto& key) { return key->IsKeyEnable(); });
}

}  // namespace Zelmor
