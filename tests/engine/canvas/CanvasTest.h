/*
 * Gives canvas tests a ready canvas and ways to touch it, hit it and read what it draws. Points go
 * from canvas units through the root's world transform to screen pixels, and gestures enter
 * through the input queue, so each step needs a frame to take effect.
 */
#pragma once

#include "content/kit/Buttons.h"
#include "engine/canvas/Canvases.h"
#include "engine/input/Input.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Screen.h"
#include "support/EngineTest.h"

namespace Zelmor {

/// A canvas of 1080 by 1920 units, seen through the interface camera. Points are canvas units from its centre.
class CanvasTest : public EngineTest {
protected:
    Vector2 OnScreen(Vector2 point) const { return canvas->WorldToScreen(root->TransformPoint({point, 0})); }
    Vector2 CenterOf(const Ref<SceneObject>& object) const { return RectTransform::Of(*object).RectIn(*root).Center(); }
    std::string HitAt(Vector2 point) const {
        const auto hit = Canvases::HitTest(OnScreen(point));
        return hit ? hit->name : "";
    }

    static Ref<Button> AddButton(Kit::Parent parent, std::string name, const Anchor& anchor = Anchor().Sized(200)) {
        return Kit::MakeButton(Kit::AddImage(parent, std::move(name), nullptr, kWhite, anchor));
    }

    void Tap(Vector2 point) { Drag(point, point, 1); }
    // Runs frames + 2 frames: one for the press, one for each move and one for the release. A Tap
    // therefore takes three and includes a move that goes nowhere.
    void Drag(Vector2 from, Vector2 to, int frames) {
        Input::Get().QueueDown(0, OnScreen(from));
        RunFrames(1);
        for (int frame = 1; frame <= frames; ++frame) {
            Input::Get().QueueMove(0, OnScreen(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames))));
            RunFrames(1);
        }
        Input::Get().QueueUp(0, OnScreen(to));
        RunFrames(1);
    }

    static std::vector<DrawLayer> Draw() {
        std::vector<DrawLayer> layers;
        RenderWorld::Get().collectLayers(layers);
        return layers;
    }

    Ref<Canvas> canvas = Kit::AddCanvas({}, "Canvas", {Kit::AddInterfaceCamera({})});
    // Must stay declared after canvas, whose value initializes it.
    Ref<SceneObject> root = canvas->Owner();
};

inline auto IsAt(float x, float y) {
    return IsNear(Vector2(x, y), 0.1F);
}

}  // namespace Zelmor
