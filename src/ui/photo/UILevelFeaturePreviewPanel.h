#pragma once

#include "engine/core/Bounds.h"
#include "ui/panels/UIPanelContainer.h"

namespace Zelmor {

class Text;

/// One slot of the feature panel. Its preview of the feature is not drawn in this game.
class UIFeatureElement : public Component {
public:
    Ref<SceneObject> objectToShowParent;
    Ref<Text> title;

    /// Destroys whatever was placed under the preview's parent.
    void CleanChildOfObjectToShowParent() const;
    void Show(const Ref<SceneObject>& /*toSpawn*/, bool /*isNext*/) {}
    static Bounds GetBounds(const SceneObject& object);
};

/// Announces the feature of the next level, or of a later one. It lets taps through to what is under it.
class UILevelFeaturePreviewPanel : public UIPanelContainer {
public:
    Ref<UIFeatureElement> nextFeature;
    Ref<UIFeatureElement> laterFeature;

    void OnCreated() override;
    void DOOPENLevelFeaturePreviewPanel(const Ref<SceneObject>& toSpawn);
    void DOOPENLevelFeaturePreviewPanelLATER(const Ref<SceneObject>& toSpawn);
    void DOCLOSELevelFeaturePreviewPanel();
    void Hide() override;

private:
    void Open();
};

}  // namespace Zelmor
