/*
 * Fills a render queue from boxes placed before a camera and checks which are kept and in what
 * order. Each box gets a material that bears its name, so the sorted items can be read back as a
 * list of names.
 */
#include "engine/geometry/Primitives.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderQueue.h"
#include "support/EngineTest.h"

namespace Zelmor {
namespace {

using testing::ElementsAre;

class RenderQueueTest : public EngineTest {
protected:
    Ref<MeshRenderer> AddBox(const std::string& name, Vector3 position) {
        const auto object = SceneObject::Create(name);
        object->SetPosition(position);
        return object->AddComponent<MeshRenderer>(box, Material{.name = name}.Copy());
    }

    std::vector<std::string> Drawn() {
        // The projection alone serves as view projection because the camera stays at the origin,
        // unturned. The queue is begun, filled and then sorted, in that order.
        queue.Begin({.viewProjection = camera->ProjectionMatrix(1), .layers = {0}, .fogEnd = 100});
        queue.AddVisibleRenderers();
        std::vector<std::string> names;
        for (const RenderQueue::Item* item : queue.Sorted()) names.push_back(item->material->name);
        return names;
    }

    MeshPtr box = Primitives::Box();
    Ref<Camera> camera = Spawn<Camera>();
    RenderQueue queue;
};

TEST_F(RenderQueueTest, LeavesOutWhatCannotBeSeen) {
    AddBox("off", {0, 0, 5})->SetEnabled(false);
    AddBox("ahead", {0, 0, 5});
    DestroyImmediate(AddBox("destroyed", {0, 0, 5}));
    // The box at x = 7 is out of view although its far left edge is at x = 6.5, z = 10.5. At z =
    // 10 the view therefore ends before 6.2: this box's centre is outside, but its side reaches
    // in.
    AddBox("on the edge", {6.2F, 0, 10});
    AddBox("beside", {7, 0, 10});
    AddBox("behind", {0, 0, -5});
    AddBox("other layer", {0, 0, 5})->Owner().SetLayer(5);
    AddBox("in the fog", {0, 0, 101});
    AddBox("clear of fog", {0, 0, 200})->material->isFogged = false;
    // Comparisons with NaN are false, so a test that only looks for "outside" would let this one
    // through.
    AddBox("nowhere", Vector3(std::nanf("")));
    EXPECT_THAT(Drawn(), testing::UnorderedElementsAre("ahead", "on the edge", "clear of fog"));
}

TEST_F(RenderQueueTest, DrawsSolidsFromNearThenGlassFromFarThenHigherOrders) {
    // The nearest of the five, yet drawn last: the sorting order outranks both blend and distance.
    AddBox("last", {0, 0, 2})->sortingOrder = 1;
    AddBox("near glass", {0, 0, 3})->material->blend = Blend::Transparent;
    AddBox("far glass", {0, 0, 9})->material->blend = Blend::Transparent;
    AddBox("far", {0, 0, 8});
    AddBox("near", {0, 0, 4});
    EXPECT_THAT(Drawn(), ElementsAre("near", "far", "far glass", "near glass", "last"));
}

TEST_F(RenderQueueTest, ATemplateHasBoundsButOnlyItsCopiesAreDrawn) {
    const auto original = SceneObject::CreateTemplate("Tile");
    original->SetLocalScale({4, 1, 2});
    original->SetEulerAngles({0, 90, 0});
    const auto renderer = original->AddComponent<MeshRenderer>(box, Material{.name = "shared"}.Copy());
    // A quarter turn about y swaps the x and z sizes: (4, 1, 2) becomes (2, 1, 4).
    EXPECT_THAT(renderer->WorldBounds().Size(), IsNear(Vector3(2, 1, 4)));

    Instantiate(renderer, {.position = Vector3(0, 0, 5)});
    // Renaming through OwnMaterial leaves the first copy's name as it was.
    Instantiate(renderer, {.position = Vector3(0, 0, 9)})->OwnMaterial().name = "own";
    EXPECT_THAT(Drawn(), ElementsAre("shared", "own"));
}

}  // namespace
}  // namespace Zelmor
