/*
 * Reacts to the game's events by scaling the camera rig, once for the screen's shape and for a
 * moment at an upgrade, whose end is announced by an event.
 */
#include "race/camera/IMainCameraParent.h"

#include "engine/tween/Tween.h"

namespace Zelmor {
namespace {

constexpr float kReferenceTallness = 16.0F / 9;
constexpr float kZoom = 0.5F;
constexpr float kZoomTime = 1;

}  // namespace

void IMainCameraParent::OnGameManagerStarted() {
    // A 1080 by 2340 screen gives 2340 / 1920 = 1.22 and scales the rig up by that; 1080 by 1920
    // gives 1, and wider screens are held at 1.
    const float narrowness = screenHeight->value / (screenWidth->value * kReferenceTallness);
    Owner().SetLocalScale(Owner().LocalScale() * std::max(1.0F, narrowness));
}

void IMainCameraParent::OnLevelCompleted(int /*level*/, bool isSuccess, int /*score*/) {
    if (isSuccess) {
        OnSuccess();
    } else {
        OnGameOver();
    }
}

void IMainCameraParent::OnUpgradeCompetence(const std::string& /*competenceUpgraded*/) {
    const auto announce = [done = OnAnimCamUpgradeUICompleted] {
        Tween::DelayedCall(0.1F, Bind(done, &TXGameEvent::Raise)).Unscaled();
    };
    const auto zoomOut = [this, announce] { Tween::Scale(Owner(), kZoom, kZoomTime).Relative().OnComplete(announce); };
    Tween::Scale(Owner(), -kZoom, kZoomTime).Relative().OnComplete(Bind(this, zoomOut));
}

}  // namespace Zelmor
