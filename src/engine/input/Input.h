#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Service.h"
#include "engine/input/Finger.h"

namespace Zelmor {

enum class Key { Backspace, Enter, Escape };

/// Fingers and keys; the mouse is a finger. What the device reports is queued, and reaches the game in the frame's
/// finger phase. However brief a touch, it is down for at least one frame.
class Input : public Service<Input> {
public:
    using FingerEvent = Event<Finger>;

    static FingerEvent& FingerDown() { return Get().fingerDown; }
    /// For each finger on every frame that it is held, the first included, even when still or over a button.
    static FingerEvent& FingerUpdate() { return Get().fingerUpdate; }
    static FingerEvent& FingerUp() { return Get().fingerUp; }
    /// A brief touch is one or the other, by how far it went. Both come after its up.
    static FingerEvent& FingerTap() { return Get().fingerTap; }
    static FingerEvent& FingerSwipe() { return Get().fingerSwipe; }
    /// UTF-8.
    static Event<std::string>& TextTyped() { return Get().textTyped; }
    static Event<Key>& KeyPressed() { return Get().keyPressed; }

    /// Those on the screen, oldest first.
    static const std::vector<Finger>& Fingers() { return Get().fingers; }
    static bool IsTouched() { return !Fingers().empty(); }
    /// Where the oldest finger is, or last was.
    static Vector2 PointerPosition() { return Get().pointerPosition; }

    void QueueDown(int fingerId, Vector2 position);
    void QueueMove(int fingerId, Vector2 position);
    void QueueUp(int fingerId, Vector2 position);
    void QueueText(std::string text);
    void QueueKey(Key key);
    /// Drops what is queued; every finger goes up, cancelled, on the next frame.
    void CancelFingers();

    /// The frame's finger phase.
    void Deliver();

private:
    struct Touch {
        enum class Phase { Down, Move, Up, Cancel };

        Phase phase;
        int fingerId;
        Vector2 position;
    };
    using Report = std::variant<Touch, std::string, Key>;

    bool MustWait(const Report& report);
    void Apply(const Touch& touch);
    void Apply(const std::string& text);
    void Apply(Key key);
    void Lift(Finger finger);
    Finger* Find(int fingerId);

    std::vector<Report> queue;
    std::vector<Finger> fingers;
    Vector2 pointerPosition;
    FingerEvent fingerDown;
    FingerEvent fingerUpdate;
    FingerEvent fingerUp;
    FingerEvent fingerTap;
    FingerEvent fingerSwipe;
    Event<std::string> textTyped;
    Event<Key> keyPressed;
};

}  // namespace Zelmor
