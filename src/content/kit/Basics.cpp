/*
 * Makes the basic pieces of the interface: camera, canvases, empty nodes, images, icons and
 * labels. The widgets build on each other, with `AddNode` placing the object and the others adding
 * a component to it, so placement rules live in one spot. Sizes that an anchor leaves open are
 * filled in for icons and labels before the node is made.
 */
#include "content/kit/Basics.h"

#include "engine/device/Localization.h"
#include "engine/render/Camera.h"
#include "framework/utilities/Layers.h"

namespace Zelmor::Kit {
namespace {

// Shared by camera and canvas: the camera stands 10 behind the origin and the canvas plane lies 10
// in front of it, which puts the plane at the origin.
constexpr float kCameraDistance = 10;

}  // namespace

Ref<Camera> AddInterfaceCamera(Parent parent) {
    const auto object = SceneObject::Create("Interface Camera", parent);
    object->SetPosition(-kCameraDistance * kForward);
    auto camera = object->AddComponent<Camera>();
    camera->isOrthographic = true;
    camera->orthographicSize = 5;
    camera->farClip = 10 * kCameraDistance;
    camera->backdrop = Backdrop::None;
    camera->cullingMask = {Layers::UI};
    camera->order = 1;
    return camera;
}

Ref<Canvas> AddCanvas(Parent parent, std::string name, const CanvasOptions& options) {
    const auto object = SceneObject::Create(std::move(name), parent);
    object->SetLayer(Layers::UI);
    object->AddComponent<CanvasScaler>();
    object->AddComponent<GraphicRaycaster>();
    auto canvas = object->AddComponent<Canvas>();
    // Without a camera the canvas is drawn as an overlay, and the camera reference and plane
    // distance have no part in it.
    canvas->renderMode = options.camera ? RenderMode::Camera : RenderMode::Overlay;
    canvas->worldCamera = options.camera;
    canvas->planeDistance = kCameraDistance;
    canvas->sortingOrder = options.sortingOrder;
    // Comes after the mode, camera and distance, on which the fit may depend.
    canvas->FitToScreen();
    return canvas;
}

Ref<Canvas> NestCanvas(const Ref<SceneObject>& object, std::optional<int> sortingOrder) {
    object->AddComponent<GraphicRaycaster>();
    auto canvas = object->AddComponent<Canvas>();
    // An explicit 0 still overrides the parent's sorting; leaving the order out does not, and the
    // 0 below is then a mere filler.
    canvas->overrideSorting = sortingOrder.has_value();
    canvas->sortingOrder = sortingOrder.value_or(0);
    return canvas;
}

Ref<SceneObject> AddNode(Parent parent, std::string name, const Anchor& anchor) {
    auto object = SceneObject::Create(std::move(name), parent);
    anchor.ApplyTo(RectTransform::Of(*object));
    return object;
}

Ref<CanvasGroup> AddGroup(Parent parent, std::string name, const Anchor& anchor) {
    return AddNode(parent, std::move(name), anchor)->AddComponent<CanvasGroup>();
}

Ref<Image> AddImage(Parent parent, std::string name, SpritePtr sprite, Color color, const Anchor& anchor) {
    auto image = AddNode(parent, std::move(name), anchor)->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    // Images let touches through unless the caller turns this on, so decoration does not block the
    // buttons under it.
    image->raycastTarget = false;
    return image;
}

Ref<Image> AddIcon(Parent parent, std::string name, SpritePtr sprite, const Anchor& anchor) {
    // 120 applies to an axis without a size of its own; a given size or a stretched axis is kept.
    auto icon = AddImage(parent, std::move(name), std::move(sprite), kWhite, anchor.OrSized(120, 120));
    icon->preserveAspect = true;
    return icon;
}

Ref<Text> AddLabel(Parent parent, std::string name, const LabelOptions& options) {
    auto label =
        AddNode(parent, std::move(name), options.anchor.OrSized(900, 1.2F * options.size))->AddComponent<Text>();
    // The text serves as the lookup key and, when no translation is found, as the label itself.
    label->SetText(Localization::Find(options.text).value_or(options.text));
    label->color = options.color;
    // Text in the ink colour gets no outline, since the outline is ink as well and would only
    // thicken the letters. Other colours get a width of 0.1.
    label->style = {.fontSize = options.size,
                    .align = options.align,
                    .wrap = options.wrap,
                    .shrinkToFit = true,
                    .outlineWidth = options.color == Theme::kInk ? 0 : 0.1F,
                    .outlineDrop = 0.03F,
                    .outlineColor = Theme::kInk,
                    .sprites = Icons().inText};
    return label;
}

}  // namespace Zelmor::Kit
