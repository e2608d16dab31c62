#pragma once

#include "engine/canvas/sprites/Sprite.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Zelmor {

class ButtonRV;
class EasedAnimation;
class Image;

/// The video sign, or a moving loading sign while there is no video.
class IconRV : public Component {
public:
    Ref<Image> image;
    SpritePtr rvSprite;
    SpritePtr loadingSprite;
    Color rvColor = kWhite;
    Color loadingColor = kWhite;
    Ref<EasedAnimation> genericAnimation;

    void UpdateDisplay(bool isRVLoaded) const;
};

/// Keeps a video button usable, and its icon right, only while there is a video to show.
class ButtonRVVisual : public Component {
public:
    Ref<ButtonRV> rvButton;
    Ref<IconRV> rvIcon;

    void StartStep() override;
    void OnEnable() override { Refresh(); }

    void SetInteractivity(bool isInteractable) const;

private:
    void Refresh() const;
};

}  // namespace Zelmor
