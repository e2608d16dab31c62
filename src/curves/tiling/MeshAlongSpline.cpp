/*
 * Lays one repeated template along a spline, as a routine that starts on creation. It first waits
 * for the spline to have a length, then lays all the tiles at once, and passes their meshes to the
 * colliders after one more frame.
 */
#include "curves/tiling/MeshAlongSpline.h"

#include "framework/services/TXQuennet.h"

namespace Zelmor {
namespace {

constexpr int kFramesToWaitForSpline = 100;

}  // namespace

void MeshAlongSpline::OnCreated() {
    if (TXQuennet::isInit() && tiles.empty() && meshTemplate) StartRoutine(InitRoutine());
}

/// The spline may still be taking its shape, like the track that it lies on.
Routine MeshAlongSpline::InitRoutine() {
    for (int frame = 0; !FindSpline(); ++frame) {
        // Gives up after 100 waits, and leaves the object without tiles.
        if (frame == kFramesToWaitForSpline) co_return;
        co_await EndOfFrame();
    }
    UpdateMeshes();
    co_await NextFrame();
    UpdateColliders();
}

void MeshAlongSpline::UpdateMeshes() {
    const float meshLength = MeasureTemplate(*meshTemplate);
    // An overlap makes the last mesh reach past its advance, so that much is kept free.
    const float room = spline->Length() + std::min(meshShift, 0.0F);
    // With a spline of 10 and an advance of 3, 7 / 3 rounds up to 3 tiles, which cover 9.
    // Stretched, each advances 3.33 instead. A spline shorter than a tile still gets one.
    const int count = std::max(CeilToInt((room - meshLength) / meshLength), 1);
    const float advance = stretchMeshes ? spline->Length() / static_cast<float>(count) : meshLength;
    for (int index = 0; index < count; ++index) {
        const auto object = Owner().CreateChild({});
        const Tile tile{object->AddComponent<MeshRenderer>(),
                        object->CreateChild("colliderContainer")->AddComponent<MeshCollider>()};
        LayTile(tile, *meshTemplate, advance * static_cast<float>(index), advance / meshLength);
    }
}

}  // namespace Zelmor
