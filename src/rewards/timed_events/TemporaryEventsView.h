#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/device/DateTime.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/events/TXGameEvent.h"
#include "rewards/timed_events/TemporaryEventType.h"

namespace Zelmor {

class CanvasGroup;
class Image;
class Text;

/// Shows the picture of one kind of event: coins, speed, or the lent skin.
class TemporaryEventItemSelector : public Component {
public:
    Ref<SceneObject> GoldDock;
    Ref<SceneObject> SpeedDock;
    Ref<SceneObject> SkinDock;
    Ref<Image> SkinIcon;

    void Setup(TemporaryEventType type) const;
    /// The lent skin is chosen a little later than the event.
    void FrameStep() override;
};

/// The banner that presents a new event, whose picture then flies to the button that the event is about.
class TemporaryEventsView : public Component {
public:
    Ref<SceneObject> VisualParentDock;
    Ref<TemporaryEventItemSelector> FXItemSelector;
    Ref<CanvasGroup> FXCanvas;
    Ref<Text> TitleText;
    Ref<Text> EventText;
    Ref<SceneObject> PlayButtonReference;
    Ref<SceneObject> ShopButtonReference;
    Ref<TXGameEventTemporaryEventTypeBool> OnAnimationDone;
    Ref<Image> Banner;
    Color GoldBannerColor;
    Color SpeedBannerColor;
    Color SkinBannerColor;
    Ref<Image> BannerMask;
    Color GoldBannerMaskColor;
    Color SpeedBannerMaskColor;
    Color SkinBannerMaskColor;
    Ref<TemporaryEventItemSelector> BannerItemSelector;

    void OnCreated() override;
    void OnTemporaryEventRefreshed(TemporaryEventType type, bool firstShow);
    void CancelAnimation();

private:
    /// Answers false when there is nothing to present.
    bool Dress(TemporaryEventType type, Vector3& target);
    void Present(TemporaryEventType type, Vector3 target);

    Tween _anim;
};

/// A countdown on a button while an event of its kinds runs.
class TemporaryEventHandler : public Component {
public:
    std::vector<TemporaryEventType> TriggeredEvents;
    Ref<SceneObject> TimerDock;
    Ref<Text> Timer;

    void OnCreated() override;
    void FrameStep() override;

    virtual void OnTemporaryEventRefreshed(TemporaryEventType type, bool firstShow);

protected:
    virtual void OnEventTriggered(TemporaryEventType /*type*/, bool /*firstShow*/) {}
    virtual void OnEventNotTriggered() {}

private:
    void WriteTimer();

    DateTime _endDate;
};

/// On the play button: the gold or the speed sign.
class PlayButtonTemporaryEventsHandler : public TemporaryEventHandler {
public:
    Ref<SceneObject> GoldIcon;
    Ref<SceneObject> SpeedIcon;

protected:
    void OnEventTriggered(TemporaryEventType type, bool firstShow) override;
};

/// On the shop button: the lent skin.
class ShopTemporaryEventsHandler : public TemporaryEventHandler {
public:
    Ref<Image> SkinIcon;

protected:
    void OnEventTriggered(TemporaryEventType type, bool firstShow) override;
};

}  // namespace Zelmor
