/*
 * Holds the programs, the device copies and the working lists for drawing batches of meshes. The
 * lists are members so that their memory lasts from call to call; `toJoin` and the staged ones are
 * empty again whenever `Draw` returns.
 */
#pragma once

#include "engine/render/DrawStats.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Textures.h"

namespace Zelmor {

/// Draws meshes in few calls: repeats of a mesh as instances, and small ones joined into one.
class MeshPainter {
public:
    using Items = RenderQueue::Items;

    MeshPainter(Textures& textures, DrawStats& stats);

    /// The items all look alike. Casters leave only their depth.
    void Draw(Items items, bool asCasters);
    void DropOrphans() { copies.DropOrphans(); }

private:
    struct Vertex {
        Vector3 position;
        Vector3 normal;
        Vector2 uv;
        Color color;
    };

    // Must consist of whole vectors of four floats, since its attributes are counted from its
    // size.
    struct Instance {
        glm::mat3x4 toWorld{1};  // by rows
        Color color = kWhite;
    };

    struct Geometry {
        GlVertexArray layout;
        GlBuffer vertices;
        GlBuffer indices;
        // Also tells whether the layout has its attributes: it is 0 until something has been
        // uploaded.
        int indexCount = 0;
        // The mesh's revision at the last upload. As it starts at 0, a mesh at revision 0 would
        // not be uploaded.
        std::uint64_t revision = 0;
    };

    const Program& ProgramFor(const RenderQueue::Item& item) const;
    void SetLook(const RenderQueue::Item& item, const Program& program);
    void DrawInstances(Items items);
    void DrawJoined();
    void Stage(const MeshData& mesh, const Matrix4& toWorld, Color tint);
    void UploadStaged(Geometry& geometry, GLenum usage);
    void Issue(const Geometry& geometry);

    // Both are only referred to, and must outlive the painter.
    Textures& textures;
    DrawStats& stats;
    Program caster{"mesh", {"CASTER"}};
    Program sea{"mesh", {"SEA"}};
    // In each pair, the second program is for materials with a texture.
    std::array<Program, 2> unlit{Program("mesh", {}), Program("mesh", {"TEXTURED"})};
    std::array<Program, 2> lit{Program("mesh", {"LIT"}), Program("mesh", {"LIT", "TEXTURED"})};
    std::array<Program, 2> shadowed{Program("mesh", {"LIT", "SHADOWED"}),
                                    Program("mesh", {"LIT", "SHADOWED", "TEXTURED"})};

    DeviceCopies<Mesh, Geometry> copies;
    Geometry joined;
    // The layout of each geometry refers to this one buffer, so it is refilled for every call and
    // never exchanged for another.
    GlBuffer instanceBuffer;
    std::vector<const RenderQueue::Item*> toJoin;
    std::vector<Vertex> stagedVertices;
    std::vector<int> stagedIndices;
    std::vector<Instance> instances;
};

}  // namespace Zelmor
