#pragma once

#include "framework/events/TXGameEvent.h"
#include "framework/values/GlobalValues.h"
#include "ui/panels/UIPanelInterface.h"

namespace Zelmor {

class ButtonFever;
class FeverSettings;
class Image;
class MenuManagerSettings;
class Text;

enum class FEVER_STATE { INCREMENT, DECREMENT, IN_FEVER, PAUSE, IDLE };

/// A gauge that each feed fills a step, that drains when nothing feeds it, and that starts a fever when full.
class UIPanelFever : public UIPanelInterface {
public:
    Ref<Image> imageFill;
    Ref<Image> imageBorder;
    Ref<Image> imageBack;
    Ref<Text> text;
    Ref<TXGameEvent> onFeverTriggered;
    Ref<ButtonFever> buttonFever;
    /// Without it the gauge removes itself.
    Ref<GlobalBool> useFever;

    FEVER_STATE STATE() const { return STATE_; }
    void SetSTATE(FEVER_STATE state) { STATE_ = state; }
    bool IsInFever() const { return isInFever; }
    float CurrentAmount() const { return currentAmount; }

    void OnCreated() override;
    void StartStep() override { Init(); }

    void Add1Fever();
    void OnUpdate();
    void OnGameStarted(bool isStarted);
    void OnLevelCompleted(int level, bool success, int score);
    void OnFeverDone();
    void ResetFrameStamp() { frameStamp = kFramesToWait; }

    void Init();
    void Setup();
    void FeverTriggeredLogic();
    void OnClickedTriggerButton();
    static MenuManagerSettings& settings();
    static FeverSettings& feverSettings();

private:
    static constexpr int kFramesToWait = 10;

    void StepIncrement(float dt);
    void StepPause(float dt);
    void StepDecrement(float dt);
    /// Counts down the frames of a wait; true on the frame that ends it.
    bool FrameWaitIsOver();
    void SetAlpha(float alpha);
    void GoIdle();

    FEVER_STATE STATE_ = FEVER_STATE::IDLE;
    Vector3 defaultScale{1};
    float currentAmount = 0;
    float currentAlpha = 0;
    float currentTimeStamp = 0;
    float currentDecrementSpeed = 0;  // per second
    bool isEnabled = false;
    bool isInFever = false;
    int frameStamp = 30;
};

}  // namespace Zelmor
