#pragma once

#include "engine/canvas/sprites/Sprite.h"
#include "framework/components/View.h"

namespace Zelmor {

class ButtonHub;
class Image;

/// An end-of-level screen with an icon and a video offer. Its two handlers are where a game joins its own flow on.
class OfferView : public FadingView {
public:
    Ref<ButtonHub> buttonHub;
    Ref<Image> icon;

    void OnContinueButton() const;
    void OnRewardedVideoCompleted(bool /*completed*/) const { OnContinueButton(); }

protected:
    /// Does nothing without a button hub.
    void Offer(std::string_view buttons, const SpritePtr& sprite) const;
};

/// Offers a bonus.
class SuccessView : public SingletonBehaviour<SuccessView, OfferView> {
public:
    SpritePtr spriteReward;

    void Show(std::string_view callerFilePath = __builtin_FILE()) override;
};

/// Offers to revive or to skip the level, at random.
class FailureView : public SingletonBehaviour<FailureView, OfferView> {
public:
    SpritePtr spriteRevive;
    SpritePtr spriteNextLevel;

    void Show(std::string_view callerFilePath = __builtin_FILE()) override;
};

/// Shows a failure view as the scene starts.
class DemoViewFailure : public Component {
public:
    Ref<FailureView> failureView;

    void StartStep() override { failureView->Show(); }
};

}  // namespace Zelmor
