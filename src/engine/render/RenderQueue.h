#pragma once

#include <vector>

#include "engine/geometry/Mesh.h"
#include "engine/render/DrawLayer.h"
#include "engine/render/Material.h"
#include "engine/render/RenderView.h"

namespace Zelmor {

class Renderer;

/// What one view shows, in the order in which to draw it. It needs no device, keeps its memory from picture to
/// picture, and points into the renderers, so it is good only until the game goes on.
class RenderQueue {
public:
    /// A mesh, or else a run of flat triangles.
    struct Item {
        int sortingOrder = 0;
        float distance = 0;
        bool isBlended = true;
        bool receivesShadows = false;

        const MeshPtr* mesh = nullptr;
        const Material* material = nullptr;
        Matrix4 toWorld;
        Color color;
        bool isMirrored = false;

        const DrawList* list = nullptr;
        int run = 0;
        bool isOnTop = false;  // not hidden by what is nearer
        float clipDepth = 0;   // the z of its clip rectangle

        const DrawList::Run& Run() const { return list->Runs()[run]; }
    };
    using Items = std::span<const Item* const>;

    void Begin(const RenderView& newView);
    /// Both take from the render world what reaches into the view.
    void AddVisibleRenderers();
    void AddShadowCasters();
    void AddLayer(const DrawLayer& layer);
    /// By sorting order; then solid meshes, grouped by look and mesh; then whatever is blended, from far to near.
    Items Sorted();
    bool NeedsDepth() const;

    /// These are for a renderer's `Submit`. The mesh and the material must outlive the picture.
    const RenderView& View() const { return view; }
    void AddMesh(const MeshPtr& mesh, const Material& material, const Matrix4& toWorld, Color tint = kWhite);
    void ReceiveShadows(bool receives) { common.receivesShadows = receives; }
    /// The list that takes the renderer's unlit triangles, set to the texture and the blend.
    DrawList& Triangles(const TexturePtr& texture, Blend blend);

    /// Whether two items can share a draw call.
    static bool LookAlike(const Item& a, const Item& b);

private:
    float DistanceTo(Vector3 point) const { return glm::dot(point - view.position, forward); }
    void Submit(const Renderer& renderer, const Bounds& bounds);

    RenderView view;
    Vector3 forward = kForward;
    Item common;  // what the items of the renderer at hand share
    DrawList triangles;
    std::vector<Item> items;
    std::vector<const Item*> sorted;
};

}  // namespace Zelmor
