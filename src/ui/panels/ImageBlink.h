#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Zelmor {

class Image;

/// Holds an image. Its timer runs, but changes nothing on screen.
class ImageBlink : public Component {
public:
    Ref<Image> image;

    void OnEnable() override { Tween::DelayedCall(1, {}).Unscaled(); }
};

}  // namespace Zelmor
