#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ray.h"
#include "engine/core/Rect.h"
#include "engine/scene/Component.h"

namespace Zelmor {

class RenderTexture;

/// What a camera starts its picture from.
enum class Backdrop {
    Sky,    ///< A view of the world, with its sun, shadows, fog and resolution scale.
    Color,  ///< `backgroundColor`. This and the next light models evenly from the camera's side, in any scene.
    None,   ///< What the cameras before it drew, as the interface's camera does.
};

/// Looks along its object's +z; the object's scale does not count. Screen points are pixels and viewport points are
/// 0..1, both from the bottom left, with z as the distance in front of the camera.
class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical
    bool isOrthographic = false;
    float orthographicSize = 5;  // half the height
    float nearClip = 0.3F;
    float farClip = 1000;
    LayerMask cullingMask = LayerMask::All();
    Backdrop backdrop = Backdrop::Sky;
    Color backgroundColor = kClear;
    int order = 0;                  // a higher one draws later
    Rect viewport{{0, 0}, {1, 1}};  // its part of the screen
    /// When set, the camera fills this instead of the screen, and only for pictures that show it.
    std::shared_ptr<RenderTexture> target;

    /// The first enabled camera that shows the sky on the screen; empty when there is none.
    static Ref<Camera> Main();

    Rect PixelRect() const;
    float Aspect() const;
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix(float aspect) const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vector2 point) const;
    /// Whether the box reaches into the view, whatever its layer.
    bool Sees(const Bounds& bounds) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 HalfExtentsAt(float distance) const;
    /// The field of view in radians, within what a projection can show.
    float ViewAngle() const;
};

}  // namespace Zelmor
