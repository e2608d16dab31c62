#pragma once

#include <vector>

#include "engine/canvas/sprites/Sprite.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Zelmor {

class Image;

/// One key of the chest room, ready or spent.
class KeyVisual : public Component {
public:
    Ref<Image> image;  // that of its own object when left empty
    SpritePtr keyEnable;
    SpritePtr keyDisable;
    Color disableColor = kWhite;
    Ref<Image> fadeLight;

    bool IsKeyEnable() const { return isKeyEnable; }
    void Enable() { SetKeyEnabled(true); }
    void Disable() { SetKeyEnabled(false); }
    /// Both make the change if it is one, and answer whether it was.
    bool CanBeEnable() { return SetKeyEnabled(true); }
    bool CanBeDisable() { return SetKeyEnabled(false); }

private:
    bool SetKeyEnabled(bool enabled);

    bool isKeyEnable = false;
};

/// The chest room's row of keys.
class KeyArea : public Component {
public:
    Ref<KeyVisual> keyTemplate;

    /// Makes this many keys ready, lengthening the row if it is too short.
    void SetKeys(int numberOfKey);
    /// Spends the last ready key; false when there is none.
    bool UseAKey();
    bool IsAKeyAvailable() const;

private:
    std::vector<Ref<KeyVisual>> keys;
};

}  // namespace Zelmor
