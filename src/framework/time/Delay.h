#pragma once

#include <optional>
#include <vector>

#include "engine/core/Transient.h"
#include "engine/scene/Component.h"
#include "framework/time/Timer.h"

namespace Zelmor {

class Image;

/// Counts a set delay down, on game time.
class Delay : public Component {
public:
    bool atStart = true;
    float delay = 0;  // seconds; read once, at the first use

    TimeEvent DelayTicked;
    TimeEvent DelayEnded;

    void StartStep() override;
    virtual void Initialize();
    virtual void StartCountdown();
    /// Stops it without an end.
    virtual void ResetCountdown();

protected:
    virtual void Tick(Timer& running) { DelayTicked.Invoke(running); }
    virtual void EndOfCountdown(Timer& stopped) { DelayEnded.Invoke(stopped); }
    bool IsInitialized() const { return timer->has_value(); }

private:
    Transient<std::optional<Timer>> timer;
};

/// Fills the images under it as the delay runs; they are hidden until it starts.
class DelayBar : public Delay {
public:
    /// Empties them instead.
    bool isInversed = false;

    void Initialize() override;
    void StartCountdown() override;

protected:
    void Tick(Timer& running) override;

private:
    void ShowImages(bool shown) const;

    std::vector<Ref<Image>> images;
};

class DelayEvent : public Delay {
public:
    Event<> boundEvent;

protected:
    void EndOfCountdown(Timer& stopped) override;
};

/// Switches objects on, or off, at the end of the delay; until then they are the other way.
class DelaySceneObjectActivation : public Delay {
public:
    bool toActive = true;
    std::vector<Ref<SceneObject>> sceneObjects;

    void Initialize() override;

protected:
    void EndOfCountdown(Timer& stopped) override;

private:
    void DisplaySceneObjects(bool active) const;
};

}  // namespace Zelmor
