#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Zelmor {

class Camera;
class TXJoystick;

/// The test app's hook inside the game scene: it paints the sky's gradient and parks a marker under the thumb.
class CreativeTest : public Component {
public:
    static constexpr Vector3 kParked{-10000, -10000, 0};

    Ref<SceneObject> playerTrackingPoint;
    Ref<Camera> cam;
    bool isInit = false;
    bool showThumbTracking = false;
    Ref<TXJoystick> joystick;
    float snapshotScale = 1;
    float cameraScale = 1;

    void StartStep() override { INIT(); }
    void AfterFrameStep() override;

    void INIT() { isInit = true; }
    /// The race's sky material, read afresh each time.
    static MaterialPtr skyboxMat();
    Color GetTopGradientColor();
    Color GetBottomGradientColor();
    /// Paints only when both colours are set.
    void ChangeBackGroundGradient(std::optional<Color> topColor, std::optional<Color> bottomColor);
    void ChangeBackGroundColor(Color color);
    void ShowThumbTracking(bool showThumb);
    void ShowPlayerTracking(bool /*show*/) { INIT(); }

    // These have nothing to act on in this game.
    void HideFog(bool /*hide*/) {}
    void ChangeGradientColors(std::optional<Color> /*top*/, std::optional<Color> /*bottom*/) {}
    void ChangePlayerColors(std::optional<Color> /*player*/, std::optional<Color> /*opponent*/) {}
    void ChangeBackgroundColors(std::optional<Color> /*background*/, std::optional<Color> /*ground*/,
                                std::optional<Color> /*wall*/, std::optional<Color> /*item*/,
                                std::optional<Color> /*fog*/, bool /*hideFog*/) {}
    void ChangeSnapShotScale(float /*scale*/) {}
    void OnCameraScaleChange(float /*scale*/) {}
};

}  // namespace Zelmor
