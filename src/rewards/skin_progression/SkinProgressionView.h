#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "framework/events/TXGameEvent.h"

namespace Zelmor {

class CanvasGroup;
class Image;
class RotateObject;
class Skin;
class Text;

/// The success panel's bar towards the next progression skin: a tenth a won level. A full bar credits the level's
/// coins itself and offers the skin.
class SkinProgressionView : public Component {
public:
    Ref<SceneObject> Root;
    Ref<Image> ProgressImage;
    std::vector<Ref<Image>> SkinImages;
    Ref<Zelmor::Text> Text;  // the percentage
    Ref<TXGameEventSkin> OnSkinProgressionReadyEvent;
    Ref<CanvasGroup> ParentGroup;
    Ref<SceneObject> FX;
    Ref<SceneObject> ButtonsDock;
    Ref<SceneObject> SkinDock;

    void Refresh();
    /// For a level that moves no bar: the bar is put away and the level's buttons are back, even after a full bar.
    void Stand();

private:
    void WriteProgress(float value) const;
    void Complete(const Ref<Skin>& skin);

    float _tweenProgress = 0;
};

/// Offers the full bar's skin for a video, and then goes on to the chest room or the next level.
class SkinRVUnlockPopup : public Component {
public:
    static constexpr float kRefusalDelay = 3;  // real seconds

    int NoThanksTimer = 3;
    Ref<Image> iconSkinImage;
    Ref<SceneObject> Root;
    Ref<SceneObject> SkinDock;
    Ref<RotateObject> Rotation;
    Ref<SceneObject> NoThanksButton;
    Ref<TXGameEvent> onClickedNextLevelButton;

    void OnCreated() override;

    void ShowSkinToBuy(const Ref<Skin>& skin);
    void OnClaimClicked();
    void OnNoThanksClicked();

private:
    void OnRvSuccess(bool watched);
    void LoadNextLevel(float delay);
    void Leave() const;

    bool _loading = false;
    Ref<Skin> _currentSkin;
};

}  // namespace Zelmor
