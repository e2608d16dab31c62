#pragma once

#include "engine/core/Bind.h"
#include "engine/scene/Component.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

class CanvasGroup;
class Image;

/// The full-screen cover that hides scene changes. It runs in real time, and a new fade or flash replaces the old one.
class FadeManager : public Component {
public:
    static inline Ref<FadeManager> instance;

    Ref<GlobalColor> colorIn;
    Ref<GlobalColor> colorOut;
    /// In seconds; with 0 or less there is no cover, and the callback runs at once.
    Ref<GlobalFloat> durationIn;
    Ref<GlobalFloat> durationOut;
    Ref<GlobalFloat> delayIn;
    Ref<GlobalFloat> delayOut;
    Ref<CanvasGroup> canvasHidder;
    Ref<Image> canvasImageHidder;

    void OnCreated() override;

    /// To opaque. The cover then stays, and blocks touches.
    static void DOFadeIn(Action onCompleted = {});
    static void DOFadeOut(Action onCompleted = {});
    /// The cover takes `colorIn` or `colorOut`, whatever colour is given.
    static void ForcedAnimIn(Color forcedColor, float duration, float delay, Action onCompleted = {});
    static void ForcedAnimOut(Color forcedColor, float duration, float delay, Action onCompleted = {});
    /// Lets touches through.
    static void DOFlash(Color color, Action onCompleted = {});
    static void DOFlash(Action onCompleted = {}) { DOFlash(kWhite, std::move(onCompleted)); }
    /// Whether the cover is in the way of touches.
    static bool IsCovering();

private:
    void Cover(Color color, float alpha, bool blocksTouches);
    void Uncover(const Action& onCompleted);
};

}  // namespace Zelmor
