#pragma once

#include "engine/geometry/Mesh.h"

namespace Zelmor {

/// Where a piece goes in a model (it is scaled, turned, then moved), and the colour that it is multiplied with.
struct MeshPiece {
    Vector3 at = kZero;
    Vector3 turn = kZero;  // Euler angles
    Vector3 scale = kOne;
    Color color = kWhite;
};

/// Joins pieces into one vertex-coloured mesh, which draws in one go under a white material:
///
///     MeshBuilder()
///         .Add(Primitives::Cylinder(0.2F, 1), {.at = {0, 0.5F, 0}, .color = bark})
///         .Add(Primitives::Sphere(0.7F), {.at = {0, 1.4F, 0}, .color = leaves})
///         .Build();
class MeshBuilder {
public:
    MeshBuilder& Add(const MeshPtr& mesh, const MeshPiece& piece = {});
    /// Adds the piece and its mirror image across x = 0: eyes, ears, rails.
    MeshBuilder& AddPair(const MeshPtr& mesh, const MeshPiece& piece);
    /// Flat faces; the corners run clockwise seen from the front.
    MeshBuilder& AddTriangle(Vector3 a, Vector3 b, Vector3 c, Color color = kWhite);
    MeshBuilder& AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color = kWhite);

    /// Multiplies what is there so far with a blend from its lowest point to its highest.
    MeshBuilder& ShadeByHeight(Color bottom, Color top);
    /// Gives every triangle so far its own flat normal: gems, rocks.
    MeshBuilder& Facet();

    MeshPtr Build() const { return Mesh::Create(data); }

private:
    void Append(MeshData piece, const Matrix4& matrix, Color color);

    MeshData data;
};

}  // namespace Zelmor
