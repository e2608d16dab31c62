#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Zelmor {

class Camera;
class CreativeTest;
class MainCameraParent;
class Slider;

/// Four sliders that reframe the race camera for filming; each is neutral at 0.5, where the rig keeps the framing
/// that was taken as its reference.
class CreativeTestCamera : public Component {
public:
    static constexpr float kNeutral = 0.5F;

    Ref<Slider> cameraZoomSlider;
    Ref<Slider> cameraRotXSlider;
    Ref<Slider> cameraRotYSlider;
    Ref<Slider> cameraFOVSlider;
    float cameraZoom = kNeutral;
    Vector3 cameraZoomSaved{0.3F};
    Vector3 cameraRotationSaved{13, 0, 0};  // degrees
    Vector3 currentCameraRotation{0};       // degrees; an axis whose slider has not moved is applied as 0
    Ref<CreativeTest> creativeTest;
    Ref<MainCameraParent> cameraParent;
    Ref<Camera> mainCamera;
    float cameraFOVSaved = 0;  // degrees; 0 until a rig is found

    void OnCreated() override { Init(); }
    void OnEnable() override { Init(); }

    void Init();
    void ChangeCameraZoom(float value);
    void ChangeCameraRotX(float value);
    void ChangeCameraRotY(float value);
    /// Kept within 1 to 179 degrees.
    void ChangeCameraFOV(float value);
    void Reset();
    void CheckCameraParent();
    void CheckCreativeTest();

private:
    void TakeReferences();
    void TakeScaleAndCamera();
    void ApplyRotation();
};

}  // namespace Zelmor
