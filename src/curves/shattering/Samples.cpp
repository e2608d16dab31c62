/*
 * Two small components that try out the mesh code. One listens for fingers while it is enabled,
 * casts a ray from the main camera and shatters its own object if the ray meets it. The other
 * fills a fixed outline once and puts the mesh on a child object, to be seen and to be hit.
 */
#include "curves/shattering/Samples.h"

#include "curves/extrusion/Triangulation.h"
#include "curves/shattering/MeshTriangulator.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace Zelmor {

void Structure::OnEnable() {
    Input::FingerDown().Add(this, &Structure::ShatterIfHit);
}

// Without this, a disabled structure would still react, and enabling it again would add a second
// handler.
void Structure::OnDisable() {
    Input::FingerDown().RemoveAll(this);
}

void Structure::ShatterIfHit(Finger finger) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(finger.position), camera->farClip, camera->cullingMask);
    // The collider must sit on this very object; one on a child does not count.
    if (hit && &hit->collider->Owner() == &Owner()) MeshTriangulator::Triangulate(Owner());
}

void TriangulationTest::StartStep() {
    // Both rings run counterclockwise. The hole leaves a rim 2 units wide inside the middle
    // square, which spans 10 to 20.
    const Ring outline{{10, 0},  {20, 0},  {20, 10}, {30, 10}, {30, 20}, {20, 20},
                       {20, 30}, {10, 30}, {10, 20}, {0, 20},  {0, 10},  {10, 10}};
    const Ring hole{{12, 12}, {18, 12}, {18, 18}, {12, 18}};
    MeshData data = Triangulation::triangulate(outline, {hole}, 0);
    // Drops z and uses x and y as texture coordinates, so a repeating texture tiles once per unit.
    data.uvs.assign(data.positions.begin(), data.positions.end());

    const MeshPtr mesh = Mesh::Create(std::move(data));
    const auto cross = Owner().CreateChild("Cross");
    cross->AddComponent<MeshCollider>(mesh);
    cross->AddComponent<MeshRenderer>(mesh, Material::Lit());
}

}  // namespace Zelmor
