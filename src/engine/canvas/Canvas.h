#pragma once

#include <optional>

#include "engine/canvas/CanvasElement.h"
#include "engine/core/Transient.h"

namespace Zelmor {

class Camera;

enum class RenderMode {
    Overlay,  ///< Over every camera. World x and y are screen pixels from the bottom left.
    Camera,   ///< Fills the view of `worldCamera`; an overlay while there is none.
    World,    ///< Stands in the scene, with the pose and size that it is given.
};

/// Shows the graphics under it, in tree order. Disabled, it hides them and they take no hits, but their components run.
/// A canvas under another is nested: it takes the root's mode and camera, and can have a sorting order of its own.
class Canvas final : public CanvasElement, public ObjectWatcher {
public:
    static constexpr bool kOnePerObject = true;

    RenderMode renderMode = RenderMode::Overlay;
    Ref<Camera> worldCamera;
    float planeDistance = 10;
    /// Higher is drawn later and hit first. On a nested canvas it counts only with `overrideSorting`.
    int sortingOrder = 0;
    bool overrideSorting = false;

    Canvas& Root() const;
    bool IsRoot() const { return &Root() == this; }
    /// Screen pixels per canvas unit.
    float ScaleFactor() const;
    /// The camera through which it is seen; empty for an overlay.
    Ref<Camera> ViewCamera() const;

    /// In pixels from the bottom left.
    Vector2 WorldToScreen(Vector3 point) const;
    /// Where a screen point meets the plane of an object under this canvas, in that object's own space.
    std::optional<Vector2> ScreenToLocal(const SceneObject& object, Vector2 screenPoint) const;

    /// Gives a root canvas the size and pose that fill the screen. It happens at creation and in every frame.
    void FitToScreen();

    void PassDown(CanvasContext& context) const override;
    void OnCreated() override;
    void OnAncestryChanged() override { *root = nullptr; }

private:
    mutable Transient<Ref<Canvas>> root;
};

/// Beside a root canvas, scales it so that the reference size just fits; the canvas is wider or higher than that on a
/// screen of another shape. Without one, a unit is a pixel.
class CanvasScaler final : public Component {
public:
    static constexpr bool kOnePerObject = true;

    Vector2 referenceResolution{1080, 1920};
};

/// Beside a canvas, lets its graphics be hit while enabled. A nested canvas without one goes by the canvas above.
class GraphicRaycaster final : public Component {
public:
    static constexpr bool kOnePerObject = true;
};

}  // namespace Zelmor
