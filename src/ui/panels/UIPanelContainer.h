#pragma once

#include "framework/components/TXBehaviour.h"

namespace Zelmor {

class Canvas;
class CanvasGroup;

/// Shows and hides one panel. Hiding switches the canvas group's object off, so whatever must go on listening sits
/// outside that object.
class UIPanelContainer : public TXBehaviour {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<Canvas> canvas;
    Ref<SceneObject> gameObject;

    virtual void Show();
    virtual void Show(float alpha, bool interactable, bool blocksRaycasts);
    virtual void Hide();
    Ref<CanvasGroup> GetCanvasGroup() const { return canvasGroup; }

private:
    void Open(float alpha, bool interactable, bool blocksRaycasts) const;
};

}  // namespace Zelmor
