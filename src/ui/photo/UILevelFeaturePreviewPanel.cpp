/*
 * Opens and closes a preview panel with two slots for features. Both open calls ignore their
 * argument and lead to the same Open, while every Hide empties the slots before the base class
 * hides the panel.
 */
#include "ui/photo/UILevelFeaturePreviewPanel.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "framework/utilities/GameUtils.h"

namespace Zelmor {

void UIFeatureElement::CleanChildOfObjectToShowParent() const {
    // Works on its own copy of the list, so destroying children cannot disturb the loop.
    const std::vector<Ref<SceneObject>> children = objectToShowParent->Children();
    for (const auto& child : children) Destroy(child);
}

Bounds UIFeatureElement::GetBounds(const SceneObject& object) {
    Log::Info("Renderer {}", object.GetComponentsInChildren<Renderer>().size());
    return GameUtils::GetBounds(object);
}

void UILevelFeaturePreviewPanel::OnCreated() {
    Hide();
    canvasGroup->Owner().SetActive(false);
}

void UILevelFeaturePreviewPanel::DOOPENLevelFeaturePreviewPanel(const Ref<SceneObject>& /*toSpawn*/) {
    Open();
}

void UILevelFeaturePreviewPanel::DOOPENLevelFeaturePreviewPanelLATER(const Ref<SceneObject>& /*toSpawn*/) {
    Open();
}

void UILevelFeaturePreviewPanel::DOCLOSELevelFeaturePreviewPanel() {
    Hide();
    canvasGroup->Owner().SetActive(false);
}

void UILevelFeaturePreviewPanel::Hide() {
    for (const auto& slot : {nextFeature, laterFeature}) {
        // Either slot may be unset.
        if (slot) slot->CleanChildOfObjectToShowParent();
    }
    UIPanelContainer::Hide();
}

void UILevelFeaturePreviewPanel::Open() {
    // The base class switches on gameObject, a separate field, so the canvas group's own object is
    // switched on here.
    canvasGroup->Owner().SetActive(true);
    // Fully visible but neither interactable nor blocking, so touches pass through to what lies
    // behind.
    Show(1, false, false);
}

}  // namespace Zelmor
