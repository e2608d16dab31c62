#pragma once

#include <vector>

#include "engine/core/Bind.h"
#include "framework/components/TXBehaviour.h"

namespace Zelmor {

class Button;
class CanvasGroup;
class FeverSettings;
class Image;

/// Shown in place of the fever gauge when a tap starts the fever.
class ButtonFever : public TXBehaviour {
public:
    Ref<CanvasGroup> feverButtonCanvasGroup;
    std::vector<Ref<Button>> triggerButtons;
    Ref<SceneObject> imageParent;
    Ref<SceneObject> rayonFadeBack;  // the turning rays
    Ref<Image> imageBorder;
    Ref<Image> imageBack;
    Ref<Image> imageRayon;
    Ref<Image> iconFever;

    void StartStep() override;
    void OnDisable() override;
    void Setup(const FeverSettings& feverSettings) const;
    /// Each trigger button then answers the tap with `callback`, once.
    void Activate(Action callback) const;
    void Desactivate() const;
};

}  // namespace Zelmor
