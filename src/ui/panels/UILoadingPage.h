#pragma once

#include "engine/tween/Tween.h"
#include "framework/events/TXGameEvent.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

class CanvasGroup;
class Image;

/// The bar that fills while the game starts. Once the SDK wrapper is there it hurries to its end and lets the
/// interface scene in; when that is in, it removes its parent.
class UILoadingPage : public Component {
public:
    Ref<TXGameEvent> onLoadingPageStartAnim;
    Ref<TXGameEvent> onLoadingPageFillAmountImageDone;
    Ref<GlobalBool> useLogo;
    Ref<GlobalBool> useLoadingPage;
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> background;
    Ref<Image> fillImage;
    Ref<SceneObject> LOGO;

    void StartStep() override;
    void OnDisable() override;

private:
    Routine StartFilling();
    Tween Fill(float duration);
    void HandOver();
    void OnFilled();
    void Leave();

    bool isHandingOver = false;
};

}  // namespace Zelmor
