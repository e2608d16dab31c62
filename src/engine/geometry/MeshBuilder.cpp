/*
 * Collects pieces in one MeshData in which each vertex has a normal, a uv and a colour. The Add
 * methods all go through Append, which completes a piece, places it and renumbers its triangles.
 * ShadeByHeight and Facet rework what is there when they are called, so their place in the chain
 * matters.
 */
#include "engine/geometry/MeshBuilder.h"

namespace Zelmor {
namespace {

Matrix4 PoseOf(const MeshPiece& piece) {
    return Compose(piece.at, Euler(piece.turn), piece.scale);
}

template <class T>
void Extend(std::vector<T>& list, const std::vector<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

}  // namespace

MeshBuilder& MeshBuilder::Add(const MeshPtr& mesh, const MeshPiece& piece) {
    Append(mesh->Data(), PoseOf(piece), piece.color);
    return *this;
}

MeshBuilder& MeshBuilder::AddPair(const MeshPtr& mesh, const MeshPiece& piece) {
    Append(mesh->Data(), PoseOf(piece), piece.color);
    // The mirror stands on the left and so acts after the pose: a piece at x = 2 lands at x = -2.
    Append(mesh->Data(), Compose(kZero, kNoRotation, {-1, 1, 1}) * PoseOf(piece), piece.color);
    return *this;
}

MeshBuilder& MeshBuilder::AddTriangle(Vector3 a, Vector3 b, Vector3 c, Color color) {
    Append({.positions = {a, b, c}, .triangles = {0, 1, 2}}, {}, color);
    return *this;
}

MeshBuilder& MeshBuilder::AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color) {
    // Split along the diagonal from a to c; both triangles keep the clockwise order of the
    // corners.
    Append({.positions = {a, b, c, d}, .uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, .triangles = {0, 1, 2, 0, 2, 3}}, {},
           color);
    return *this;
}

MeshBuilder& MeshBuilder::ShadeByHeight(Color bottom, Color top) {
    Bounds bounds;
    for (const Vector3& position : data.positions) bounds.Include(position);
    for (int vertex = 0; vertex < Count(data.positions); ++vertex) {
        const float height = InverseLerp(bounds.min.y, bounds.max.y, data.positions[vertex].y);
        data.colors[vertex] = data.colors[vertex] * Lerp(bottom, top, height);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Facet() {
    MeshData facets;
    for (const int vertex : data.triangles) {
        // Each corner becomes a vertex of its own, so a quad's 4 vertices become 6 and no normal
        // is shared between triangles.
        facets.triangles.push_back(Count(facets.positions));
        facets.positions.push_back(data.positions[vertex]);
        facets.uvs.push_back(data.uvs[vertex]);
        facets.colors.push_back(data.colors[vertex]);
    }
    facets.RecalculateNormals();
    data = std::move(facets);
    return *this;
}

void MeshBuilder::Append(MeshData piece, const Matrix4& matrix, Color color) {
    // An empty list would stay empty in Transform, and the joined normals would no longer match
    // the positions.
    if (piece.normals.empty()) piece.RecalculateNormals();
    piece.Transform(matrix);
    piece.uvs.resize(piece.positions.size());
    // Filled up even when missing, or the entries of later pieces would slide onto the wrong
    // vertices.
    piece.colors.resize(piece.positions.size(), kWhite);
    for (Color& own : piece.colors) own = own * color;
    // Must run before the positions are appended: with 24 vertices present, index 0 becomes 24.
    for (int& vertex : piece.triangles) vertex += Count(data.positions);

    Extend(data.positions, piece.positions);
    Extend(data.normals, piece.normals);
    Extend(data.uvs, piece.uvs);
    Extend(data.colors, piece.colors);
    Extend(data.triangles, piece.triangles);
}

}  // namespace Zelmor
