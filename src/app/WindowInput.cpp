/*
 * Passes SDL's touches, clicks, keys and typed text on to the queues of Input. ForwardInput picks
 * a helper by the event's type, and positions go through ToScreen, which knows where the game lies
 * in the window. The mouse is queued as one more finger, with an id of its own.
 */
#include "app/WindowInput.h"

#include "app/Letterbox.h"
#include "app/Window.h"
#include "engine/input/Input.h"

namespace Zelmor {
namespace {

constexpr int kMouseFinger = -1;

/// From 0..1 across the window, top left first, to the game's pixels.
Vector2 ToScreen(Vector2 fraction, const Window& window) {
    const Size pixels = window.PixelSize();
    // SDL counts from the top and the game from the bottom, so y is flipped before the corner is
    // taken off. In a window of 1920 by 1080 the corner is (555, 0), and (0.5, 0.25) becomes (960,
    // 810) and then (405, 810). A point left of the game gets a negative x.
    return Vector2(fraction.x, 1 - fraction.y) * Vector2(pixels) - Vector2(Letterbox::Within(pixels).corner);
}

Vector2 MouseToScreen(int x, int y, const Window& window) {
    // Points over points give a fraction, so the display's density drops out.
    return ToScreen(Vector2(x, y) / Vector2(window.PointSize()), window);
}

void ForwardTouch(const SDL_TouchFingerEvent& touch, const Window& window) {
    const auto id = static_cast<int>(touch.fingerId);
    const Vector2 position = ToScreen({touch.x, touch.y}, window);
    if (touch.type == SDL_FINGERDOWN) Input::Get().QueueDown(id, position);
    if (touch.type == SDL_FINGERMOTION) Input::Get().QueueMove(id, position);
    if (touch.type == SDL_FINGERUP) Input::Get().QueueUp(id, position);
}

void ForwardClick(const SDL_MouseButtonEvent& click, const Window& window) {
    // SDL also reports touches as mouse events under this id; they are dropped here, or one tap
    // would be queued twice.
    if (click.button != SDL_BUTTON_LEFT || click.which == SDL_TOUCH_MOUSEID) return;
    const Vector2 position = MouseToScreen(click.x, click.y, window);
    if (click.state == SDL_PRESSED) {
        Input::Get().QueueDown(kMouseFinger, position);
    } else {
        Input::Get().QueueUp(kMouseFinger, position);
    }
}

void ForwardMotion(const SDL_MouseMotionEvent& motion, const Window& window) {
    if (motion.which == SDL_TOUCH_MOUSEID) return;
    // Sent whether or not a button is down.
    Input::Get().QueueMove(kMouseFinger, MouseToScreen(motion.x, motion.y, window));
}

void ForwardKey(SDL_Keycode key) {
    if (key == SDLK_BACKSPACE) Input::Get().QueueKey(Key::Backspace);
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Input::Get().QueueKey(Key::Enter);
    if (key == SDLK_ESCAPE) Input::Get().QueueKey(Key::Escape);
}

}  // namespace

void ForwardInput(const SDL_Event& event, const Window& window) {
    // The event is a union, so each case reads only the member that belongs to its type. Letters
    // come as SDL_TEXTINPUT, which is why ForwardKey handles just a few keys.
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return ForwardTouch(event.tfinger, window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return ForwardClick(event.button, window);
        case SDL_MOUSEMOTION:
            return ForwardMotion(event.motion, window);
        case SDL_KEYDOWN:
            return ForwardKey(event.key.keysym.sym);
        case SDL_TEXTINPUT:
            return Input::Get().QueueText(event.text.text);
        default:
            return;
    }
}

}  // namespace Zelmor
