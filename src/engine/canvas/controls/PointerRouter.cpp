/*
 * Finger input arrives through callbacks and leaves as handler calls on scene objects. `Down`
 * stores an entry in `presses` that fixes which objects the finger works with. `Move` and `Up`
 * find that entry by finger id, so later events go to the objects hit first, wherever the finger
 * is by then. Text and keys bypass the presses and go straight to the focused text field.
 */
#include "engine/canvas/controls/PointerRouter.h"

#include "engine/canvas/Canvases.h"
#include "engine/canvas/controls/TextField.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace Zelmor {
namespace {

constexpr float kDragThreshold = 0.012F;  // of the screen's height

PointerEvent EventOf(const Finger& finger) {
    return {finger.position, finger.startPosition, finger.ScreenDelta(), finger.id};
}

}  // namespace

PointerRouter::PointerRouter() {
    Input::FingerDown().Add([this](const Finger& finger) { Down(finger); });
    Input::FingerUpdate().Add([this](const Finger& finger) { Move(finger); });
    Input::FingerUp().Add([this](const Finger& finger) { Up(finger); });
    Input::TextTyped().Add([](const std::string& typed) {
        if (const auto field = TextField::Focused()) field->Type(typed);
    });
    Input::KeyPressed().Add([](Key key) {
        // Backspace erases; whatever other key is reported ends the editing.
        if (const auto field = TextField::Focused()) key == Key::Backspace ? field->EraseLast() : field->EndEditing();
    });
}

void PointerRouter::Down(const Finger& finger) {
    const auto hit = Canvases::HitTest(finger.position);
    Press press{finger.id, FindPointerHandler(hit), FindDragHandler(hit)};
    for (const Press& other : presses) {  // an object follows one finger at a time
        if (other.pressed == press.pressed) press.pressed = nullptr;
        if (other.dragged == press.dragged) press.dragged = nullptr;
    }
    presses.push_back(press);

    // A press on nothing ends the editing too, since null differs from the field's owner. A press
    // on the field itself keeps it.
    if (const auto field = TextField::Focused(); field && press.pressed != &field->Owner()) field->EndEditing();
    SendPointerEvent(press.pressed, &IPointerHandler::OnPointerDown, EventOf(finger));
    SendPointerEvent(press.dragged, &IDragHandler::OnPotentialDrag, EventOf(finger));
}

void PointerRouter::Move(const Finger& finger) {
    const auto press = Find(finger);
    if (press == presses.end() || !press->dragged) return;
    PointerEvent event = EventOf(finger);
    if (!press->isDragging) {
        // With a screen height of 1000, a drag begins once the swipe is 12 long. Until then
        // nothing is sent, and the press can still become a click.
        if (glm::length(finger.SwipeDelta()) < kDragThreshold * static_cast<float>(Screen::Height())) return;
        press->isDragging = true;
        event.delta = finger.SwipeDelta();
        // A button inside a scroll view gives way to the drag: it gets its up event here, and
        // clearing `pressed` keeps `Up` from sending a second one or a click.
        if (press->pressed != press->dragged) {
            SendPointerEvent(std::exchange(press->pressed, nullptr), &IPointerHandler::OnPointerUp, event);
        }
        SendPointerEvent(press->dragged, &IDragHandler::OnBeginDrag, event);
    }
    SendPointerEvent(press->dragged, &IDragHandler::OnDrag, event);
}

void PointerRouter::Up(const Finger& finger) {
    const auto found = Find(finger);
    if (found == presses.end()) return;
    // The entry is copied and erased first, so it is already gone when the handlers run.
    const Press press = *found;
    presses.erase(found);

    const PointerEvent event = EventOf(finger);
    // Decided before the up event is sent, so what that handler does to the scene cannot change
    // the outcome.
    const bool isClick = press.pressed && !press.isDragging && !finger.isCancelled &&
                         FindPointerHandler(Canvases::HitTest(finger.position)) == press.pressed;
    SendPointerEvent(press.pressed, &IPointerHandler::OnPointerUp, event);
    if (isClick) SendPointerEvent(press.pressed, &IPointerHandler::OnPointerClick, event);
    if (press.isDragging) SendPointerEvent(press.dragged, &IDragHandler::OnEndDrag, event);
}

std::vector<PointerRouter::Press>::iterator PointerRouter::Find(const Finger& finger) {
    return std::ranges::find(presses, finger.id, &Press::fingerId);
}

}  // namespace Zelmor
