#pragma once

#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Zelmor {

class Image;
class Renderer;
class Texture;

/// Puts a still picture where parts of the world were, and back.
class CanvasPhotoPlayer : public Component {
public:
    Ref<SceneObject> canvas;
    Ref<Image> imagePhoto;
    std::vector<Ref<Renderer>> _renderersToHide;

    void ChangePhotoAndHide3dRenderer(const std::shared_ptr<Texture>& texturePhoto) const;
    /// Shows every listed renderer, also one that was hidden before the photo came.
    void HidePhoto() const;
};

/// Taking photos is off in this game: it removes itself, and its handlers do nothing.
class CanvasTakePhoto : public Component {
public:
    Ref<class Slider> sliderScale;
    bool useSnapShot = false;
    float snapShotScale = 1;

    void OnCreated() override { Destroy(Owner()); }
    void OnClickedTurnOnCam() {}
    void OnClickedSavePic(bool /*updateSnapShot*/) {}
    void UseSnapShot(bool /*use*/) {}
    void ScaleSnapshot(float /*scale*/) {}
    void Init() {}
    void Reset();
};

}  // namespace Zelmor
