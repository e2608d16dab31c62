#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {

class Button;
class CanvasGroup;
class Image;
class Text;

/// Offers a player who has lost to go on in exchange for a video, and takes silence for a no. Its object is active only
/// while it has something to show, and it runs in real time.
class ContinueScreen : public Component {
public:
    /// After the video, waits for a tap and counts down from 3 before it answers.
    bool showCountDown = true;
    std::string textStartCountdown = "Tap to continue";

    Ref<CanvasGroup> canvasGroupAskForContinue;
    Ref<SceneObject> imageFilm;
    Ref<Image> imageCountDownPopUpContinue;
    std::vector<Ref<Button>> buttonYES;
    Ref<Button> buttonNO;
    Ref<CanvasGroup> buttonNoCanvasGroup;

    Ref<CanvasGroup> parentCountdown;
    Ref<Button> buttonCountdown;
    Ref<Text> textCountdown;

    /// Answers once; with no video available, false at once. A caller who is still waiting is forgotten.
    void ShowPopupContinue(std::function<void(bool)> onRewardedVideoSuccess);
    /// Closes without an answer.
    void Desactivate() { Owner().SetActive(false); }

    void OnCreated() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    enum class Awaiting { Nothing, Choice, Tap };

    void OpenOffer();
    void OnOfferShown();
    void OnContinue();
    void OnNo();
    void RewardedVideoCallback(bool success);
    void OnClickedButtonCountDown();
    void Pulse(int count);
    void DOCallBackRewardedVideo(bool success);
    /// Whether that was awaited; it no longer is.
    bool Take(Awaiting input);
    void HidePanels();

    std::function<void(bool)> onContinueScreenSuccess;
    Awaiting awaiting = Awaiting::Nothing;
};

}  // namespace Zelmor
