/*
 * Bends a mesh by replacing each vertex's x with a slice of the spline at that distance. Slices
 * are taken relative to the start of the stretch, so the bent mesh holds only the shape, and the
 * pose is returned beside it. Bend looks the shape up by its key first and does the work only when
 * there is no entry.
 */
#include "engine/geometry/MeshBender.h"

#include <map>

#include "engine/core/PerRun.h"
#include "engine/geometry/Spline.h"

namespace Zelmor {
namespace {

/// A source's revision, and the numbers that decide its bent shape, in thousandths.
using ShapeKey = std::pair<std::uint64_t, std::vector<int>>;

PerRun<std::map<ShapeKey, MeshPtr>> bentMeshes;

/// A slice of the spline: x runs along it.
struct Slice {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;

    static Slice At(const Spline& spline, float distance) {
        const SplineSample sample = spline.SampleAt(distance);
        // The x scale is 0 because the slice's position already accounts for the way along the
        // spline. The turn by -90 degrees moves the sample's sideways axis to z, so its x scale
        // goes there.
        return {sample.location, sample.Rotation() * Euler(0, -90, 0), {0, sample.scale.y, sample.scale.x}};
    }

    Slice SeenFrom(const Slice& origin) const {
        const Quaternion inverse = glm::conjugate(origin.rotation);
        // The scale stays absolute, which is why KeyOf also adds the origin's.
        return {inverse * (position - origin.position), inverse * rotation, scale};
    }
};

/// The part of a spline that one mesh covers, seen from its start.
struct Stretch {
    const Spline& spline;
    float start;
    // Must stay declared after `spline` and `start`, which its initialiser reads.
    Slice origin = Slice::At(spline, start);

    Slice At(float along) const { return Slice::At(spline, start + along).SeenFrom(origin); }
};

ShapeKey KeyOf(const Mesh& mesh, const Matrix4& shaping, const Stretch& stretch, float length) {
    constexpr int kProbes = 2;
    ShapeKey key{mesh.Revision(), {}};
    const auto add = [&key](Vector3 vector) {
        // Rounding lets shapes that differ only by float noise share a key: 1.2341 and 1.2344 both
        // give 1234.
        for (const float value : {vector.x, vector.y, vector.z}) key.second.push_back(RoundToInt(value * 1000));
    };
    for (int axis = 0; axis < 3; ++axis) add(shaping[axis]);
    add(stretch.origin.scale);
    // Probes the middle and the end; the start needs none, as its relative pose is the same for
    // every stretch.
    for (int probe = 1; probe <= kProbes; ++probe) {
        const Slice slice = stretch.At(length * static_cast<float>(probe) / kProbes);
        add(slice.position);
        // Turned axes are compared instead of quaternion components, because q and -q are the same
        // rotation.
        add(slice.rotation * kUp);
        add(slice.rotation * kForward);
        add(slice.scale);
    }
    return key;
}

MeshPtr BendAlong(MeshData data, const Stretch& stretch, float firstX) {
    std::map<float, Slice> slices;
    for (int index = 0; index < Count(data.positions); ++index) {
        Vector3& position = data.positions[index];
        // Vertices with exactly the same x share one slice, which saves sampling the spline again.
        const auto [entry, isNew] = slices.try_emplace(position.x);
        Slice& slice = entry->second;
        if (isNew) slice = stretch.At(position.x - firstX);
        position = slice.position + slice.rotation * (position * slice.scale);
        data.normals[index] = slice.rotation * data.normals[index];
    }
    return Mesh::Create(std::move(data));
}

}  // namespace

BentMesh MeshBender::Bend(const SourceMesh& source, const Spline& spline, float start) {
    const Matrix4 shaping = Compose(kZero, kNoRotation, source.scale) * glm::mat4_cast(source.rotation);
    const Bounds bounds = source.mesh->LocalBounds().Transformed(shaping);
    const Stretch stretch{spline, start};

    // A new key inserts a null pointer, and assigning through the reference fills that entry for
    // later calls.
    MeshPtr& bent = (*bentMeshes)[KeyOf(*source.mesh, shaping, stretch, bounds.Size().x)];
    if (!bent) {
        MeshData data = source.mesh->Data();
        data.Transform(shaping);
        bent = BendAlong(std::move(data), stretch, bounds.min.x);
    }
    return {bent, stretch.origin.position, stretch.origin.rotation};
}

}  // namespace Zelmor
