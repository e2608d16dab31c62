#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "framework/events/TXGameEvent.h"

namespace Zelmor {

class Canvas;
class CanvasGroup;
class Image;
class StarPanelSettings;

/// A star that is empty, half full or full.
class StarElement : public Component {
public:
    Ref<StarPanelSettings> settings;
    Ref<Image> emptyWhite;
    Ref<Image> fullYellow;

    void Setup() const;
    void Init();
    void Show(float delay) const;
    /// In half stars.
    void SetValue(int count);
    void AnimFullYellow() const;
    void AnimOutFullYellow() const;
    void ForceFullYellowValue(float fill) const;

private:
    bool isCompleted = false;
};

/// Three stars that are won by halves, or with `StarPanelSettings::fullAtStart` lost by halves.
class StarsPanel : public Component {
public:
    Ref<Canvas> _canvas;
    Ref<CanvasGroup> canvasGroup;
    Ref<TXGameEvent> starsFullEvent;
    Ref<TXGameEvent> starsEmptyEvent;
    std::array<Ref<StarElement>, 3> starElements;

    void OnCreated() override;
    void OnGameManagerStarted() { Init(); }
    void OnGameHasStarted(bool /*isStarted*/) {}
    void OnLevelCompleted(int /*level*/, bool /*success*/, int /*score*/) {}

    void Init();
    /// With a motion.
    void Show() const;
    void Hide();
    /// At once.
    void SHOW_STAR_PANEL_EVENT() const { SetShown(true); }
    void HIDE_STAR_PANEL_EVENT() const { SetShown(false); }

    void DO_ADD_STARS_EVENT(float stars);
    /// Counts again from nothing; the stars keep what they show.
    void DO_FORCE_STAR_VALUE_EVENT(float stars);
    void AddStars(float stars);
    void RemoveStars(float stars);
    void Add1HalfStar();
    void Remove1HalfStar();

private:
    void SetShown(bool shown) const;

    int count = 0;  // half stars
};

}  // namespace Zelmor
