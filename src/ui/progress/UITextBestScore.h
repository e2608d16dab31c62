#pragma once

#include "engine/scene/Component.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

class CanvasGroup;
class Image;
class Text;

/// The best score with its crown, shown between races once there is one.
class UITextBestScore : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<Text> textBestScore;
    Ref<Image> imageCrown;
    Ref<GlobalBool> displayTextScore;

    void OnCreated() override;
    void StartStep() override { OnGameManagerStarted(); }
    void OnGameManagerStarted() const;
    void OnGameStarted(bool isStarted) const;
    void OnLevelCompleted(int level, bool isSuccess, int score) const;

private:
    void SetShown(bool shown) const;
};

}  // namespace Zelmor
