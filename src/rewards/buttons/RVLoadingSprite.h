#pragma once

#include "engine/canvas/sprites/Sprite.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Zelmor {

class Button;
class Image;

/// Swaps a button's picture for a spinner while there is no video. It looks again after each click.
class RVLoadingSprite : public Component {
public:
    SpritePtr LoadingSprite;
    /// These two are taken from its own object when left empty.
    Ref<Image> DefaultImage;
    Ref<Button> RVButton;
    /// The button is also locked meanwhile.
    bool HandleInteractivity = false;

    void OnCreated() override;
    void OnEnable() override { PrepareCheckRV(); }
    void OnDisable() override;

    void PrepareCheckRV();

private:
    void DoCheckRV();
    void OnRVReady(bool success);
    void SetInteractable(bool interactable) const;

    Tween _currentTween;
    SpritePtr _defaultSprite;
    Color _defaultColor;
};

}  // namespace Zelmor
