/*
 * Turns slider positions into the scale, rotation and field of view of the race camera's rig. Init
 * takes the rig's own framing as the reference, and each change is computed from that reference
 * rather than from the present state, so repeated slider events do not add up. Each change also
 * goes through CheckCameraParent, which looks for a rig when none is held.
 */
#include "tools/testapp/CreativeTestCamera.h"

#include "engine/canvas/controls/Slider.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "race/camera/MainCameraParent.h"
#include "tools/testapp/CreativeTest.h"

namespace Zelmor {
namespace {

constexpr float kRotationSpan = 180;  // degrees across the slider
constexpr float kFieldOfViewSpan = 100;
constexpr float kNarrowestView = 1;
constexpr float kWidestView = 179;

float Wrapped(float degrees) {
    // std::fmod keeps the sign of its input, so a negative remainder is lifted by one turn: -370
    // gives -10 and then 350.
    const float wrapped = std::fmod(degrees, 360.0F);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

}  // namespace

void CreativeTestCamera::Init() {
    const Ref<MainCameraParent> found = World::FindFirst<MainCameraParent>();
    // A rig that is already held has been zoomed here: its scale is no reference any more.
    if (found && found != cameraParent) {
        cameraParent = found;
        TakeReferences();
    }
    ChangeCameraZoom(cameraZoom);
}

void CreativeTestCamera::TakeReferences() {
    TakeScaleAndCamera();
    const Vector3 euler = cameraParent->Owner().LocalEulerAngles();
    cameraRotationSaved = {Wrapped(euler.x), Wrapped(euler.y), Wrapped(euler.z)};
    currentCameraRotation = kZero;
    cameraFOVSaved = mainCamera ? mainCamera->fieldOfView : 0;
}

void CreativeTestCamera::TakeScaleAndCamera() {
    cameraZoomSaved = cameraParent->Owner().LocalScale();
    mainCamera = cameraParent->mainCamera;
}

void CreativeTestCamera::CheckCameraParent() {
    if (cameraParent) return;
    cameraParent = World::FindFirst<MainCameraParent>();
    if (!cameraParent) return;
    // A reloaded level brings a new rig; its rotation and view keep the references of the last Init.
    TakeScaleAndCamera();
    // Zero means that no view has been taken yet, as when Init ran before there was a rig.
    if (cameraFOVSaved == 0 && mainCamera) cameraFOVSaved = mainCamera->fieldOfView;
}

void CreativeTestCamera::ChangeCameraZoom(float value) {
    CheckCameraParent();
    cameraZoom = value;
    // The factor is squared below, and neutral leaves the scale alone: 0.5 gives 1 and the
    // reference scale, 1 gives four times that scale, and 0.25 gives a quarter of it.
    const float factor = 2 * cameraZoom;
    if (cameraParent) cameraParent->Owner().SetLocalScale(cameraZoomSaved * (factor * factor));
}

void CreativeTestCamera::ChangeCameraRotX(float value) {
    // With a reference of 13 degrees, 0.75 gives 0.25 * 180 + 13 = 58. The y axis keeps its last
    // value, and both are applied together.
    currentCameraRotation.x = (value - kNeutral) * kRotationSpan + cameraRotationSaved.x;
    ApplyRotation();
}

void CreativeTestCamera::ChangeCameraRotY(float value) {
    currentCameraRotation.y = (value - kNeutral) * kRotationSpan + cameraRotationSaved.y;
    ApplyRotation();
}

void CreativeTestCamera::ApplyRotation() {
    CheckCameraParent();
    if (cameraParent) cameraParent->Owner().SetLocalEulerAngles(currentCameraRotation);
}

void CreativeTestCamera::ChangeCameraFOV(float value) {
    CheckCameraParent();
    const float view = (value - kNeutral) * kFieldOfViewSpan + cameraFOVSaved;
    if (mainCamera) mainCamera->fieldOfView = std::clamp(view, kNarrowestView, kWidestView);
}

void CreativeTestCamera::Reset() {
    cameraZoom = kNeutral;
    for (const Ref<Slider>& slider : {cameraZoomSlider, cameraRotXSlider, cameraRotYSlider, cameraFOVSlider}) {
        if (slider) slider->SetValue(kNeutral);
    }
    // Called directly, so that the scale goes back even when there is no zoom slider.
    ChangeCameraZoom(cameraZoom);
    currentCameraRotation = kZero;
}

void CreativeTestCamera::CheckCreativeTest() {
    creativeTest = World::FindFirst<CreativeTest>();
}

}  // namespace Zelmor
