/*
 * Draws a batch of meshes that look alike in few calls. `Draw` splits it into stretches of the
 * same mesh: large ones are drawn as instances of a copy on the device, while small ones wait in
 * `toJoin` until `DrawJoined` moves them into the world on the CPU and draws them as one mesh.
 * Both ways fill a `Geometry` through `Stage` and `UploadStaged`, and end in `Issue`.
 */
#include "engine/render/gl/MeshPainter.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace Zelmor {
namespace {

using Item = RenderQueue::Item;

/// Up to here, moving vertices into the world ourselves costs about as much as a draw call.
constexpr int kMostVerticesToJoin = 600;
constexpr GLuint kFirstInstanceAttribute = 4;

}  // namespace

MeshPainter::MeshPainter(Textures& textures, DrawStats& stats) : textures(textures), stats(stats) {}

// There must be at least one item, as the first gives the look of them all.
void MeshPainter::Draw(Items items, bool asCasters) {
    const Item& look = *items.front();
    SetLook(look, asCasters ? caster : ProgramFor(look));
    while (!items.empty()) {
        const MeshPtr& mesh = *items.front()->mesh;
        // Only neighbours count as repeats, so a batch ordered by mesh needs the fewest calls.
        const Items repeats(items.begin(),
                            std::ranges::find_if(items, [&](auto* item) { return *item->mesh != mesh; }));
        items = items.subspan(repeats.size());
        // The limit is on the vertices of all repeats together: 5 copies of a mesh with 100 are
        // joined, 7 are drawn as instances.
        if (repeats.size() * mesh->VertexCount() <= kMostVerticesToJoin) {
            toJoin.insert(toJoin.end(), repeats.begin(), repeats.end());
            continue;
        }
        // Blended items must keep their order, so those put aside are drawn before this stretch.
        // Solid ones can wait for the end, since the depth test sorts them out.
        if (look.isBlended) DrawJoined();
        DrawInstances(repeats);
    }
    // Near ones go first, so that the depth test can spare the pixels behind them.
    if (!look.isBlended) std::ranges::sort(toJoin, {}, &Item::distance);
    DrawJoined();
}

const Program& MeshPainter::ProgramFor(const Item& item) const {
    const Material& material = *item.material;
    if (material.shading == Shading::Sea) return sea;
    const auto& pair = material.shading != Shading::Lit ? unlit : item.receivesShadows ? shadowed : lit;
    return material.texture ? pair[1] : pair[0];
}

void MeshPainter::SetLook(const Item& item, const Program& program) {
    const Material& material = *item.material;
    program.Use();
    program.Set(Uniform::Surface, {material.smoothness, material.metallic, material.tiling});
    program.Set(Uniform::Emission, ToVector(material.emission));
    program.Set(Uniform::SecondColor, ToVector(material.secondColor));
    program.Set(Uniform::Blending, {!item.isBlended, material.blend != Blend::Additive, material.isFogged, 0});
    if (material.texture) textures.Bind(material.texture);

    glEnable(GL_DEPTH_TEST);
    // Blended meshes are tested against depth but leave none, or they would hide what is drawn
    // behind them later.
    glDepthMask(item.isBlended ? GL_FALSE : GL_TRUE);
    Switch(GL_BLEND, item.isBlended);
    Switch(GL_CULL_FACE, !material.isDoubleSided);
    // Mirroring reverses the winding of the triangles. Without the swap, culling would drop the
    // outer sides.
    glFrontFace(item.isMirrored ? GL_CCW : GL_CW);
}

void MeshPainter::DrawInstances(Items items) {
    const MeshPtr& mesh = *items.front()->mesh;
    Geometry& geometry = copies.Of(mesh);
    // Uploads only if the mesh has changed since its last upload, and notes the new revision in
    // the same step.
    if (std::exchange(geometry.revision, mesh->Revision()) != mesh->Revision()) {
        Stage(mesh->Data(), {}, kWhite);
        UploadStaged(geometry, GL_STATIC_DRAW);
    }
    instances.clear();
    // Once transposed, the first three columns are the rows of the matrix. The fourth row is
    // dropped, as it is 0, 0, 0, 1 in a matrix that only places things.
    for (const Item* item : items) instances.push_back({glm::mat3x4(glm::transpose(item->toWorld)), item->color});
    Issue(geometry);
}

void MeshPainter::DrawJoined() {
    if (toJoin.empty()) return;
    for (const Item* item : toJoin) Stage((*item->mesh)->Data(), item->toWorld, item->color);
    toJoin.clear();
    UploadStaged(joined, GL_STREAM_DRAW);
    // The vertices are already placed and tinted, so one instance with the default matrix and
    // white leaves them as they are.
    instances.assign(1, {});
    Issue(joined);
}

void MeshPainter::Stage(const MeshData& mesh, const Matrix4& toWorld, Color tint) {
    const int first = Count(stagedVertices);
    const auto added = stagedIndices.insert(stagedIndices.end(), mesh.triangles.begin(), mesh.triangles.end());
    // A mesh counts its vertices from 0: with 24 staged before it, its index 2 becomes 26.
    for (int& vertex : std::span(added, stagedIndices.end())) vertex += first;
    // Normals need their own matrix, or uneven scaling would tilt them off the surface.
    const glm::mat3 forNormals = NormalMatrix(toWorld);
    for (int vertex = 0; vertex < Count(mesh.positions); ++vertex) {
        stagedVertices.push_back({TransformPoint(toWorld, mesh.positions[vertex]), forNormals * mesh.normals[vertex],
                                  mesh.uvs.empty() ? Vector2() : mesh.uvs[vertex],
                                  mesh.colors.empty() ? tint : mesh.colors[vertex] * tint});
    }
}

void MeshPainter::UploadStaged(Geometry& geometry, GLenum usage) {
    glBindVertexArray(geometry.layout.Name());
    Fill(geometry.indices, GL_ELEMENT_ARRAY_BUFFER, stagedIndices, usage);
    // The vertices come last because `Fill` leaves their buffer bound, and the attributes below
    // read from the bound one.
    Fill(geometry.vertices, GL_ARRAY_BUFFER, stagedVertices, usage);
    // An earlier count above 0 means that the attributes are already set. After an empty upload
    // they are merely set again.
    const bool hasLayout = std::exchange(geometry.indexCount, Count(stagedIndices)) > 0;
    stagedIndices.clear();
    stagedVertices.clear();
    if (hasLayout) return;

    SetAttribute<Vertex>(0, 3, offsetof(Vertex, position));
    SetAttribute<Vertex>(1, 3, offsetof(Vertex, normal));
    SetAttribute<Vertex>(2, 2, offsetof(Vertex, uv));
    SetAttribute<Vertex>(3, 4, offsetof(Vertex, color));
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer.Name());
    // Three matrix rows and a color make four vectors, at locations 4 to 7. The divisor moves them
    // on once per instance instead of once per vertex.
    for (GLuint row = 0; row < sizeof(Instance) / sizeof(Vector4); ++row) {
        SetAttribute<Instance>(kFirstInstanceAttribute + row, 4, row * sizeof(Vector4));
        glVertexAttribDivisor(kFirstInstanceAttribute + row, 1);
    }
}

void MeshPainter::Issue(const Geometry& geometry) {
    glBindVertexArray(geometry.layout.Name());
    Fill(instanceBuffer, GL_ARRAY_BUFFER, instances);
    glDrawElementsInstanced(GL_TRIANGLES, geometry.indexCount, GL_UNSIGNED_INT, nullptr, Count(instances));
    stats.AddCall(geometry.indexCount / 3 * Count(instances));
}

}  // namespace Zelmor
