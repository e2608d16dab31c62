#pragma once

#include "engine/geometry/Mesh.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Zelmor {

class RenderTexture;
class SceneObject;
using RenderTexturePtr = std::shared_ptr<RenderTexture>;

/// How a model poses for its portrait. Unturned, it is seen from -z.
struct PortraitView {
    Vector3 turn{-10, 160, 0};  // about y, then tipped; these show a model that faces +z from the front
    float zoom = 1;             // at 1 the whole model just fits
    Vector2 focus{0.5F, 0.5F};  // the point of the model's outline that is put in the middle
};

/// A texture that the renderer paints, and only for a picture whose canvases show it: until then it costs nothing.
class RenderTexture final : public Texture {
public:
    struct Piece {
        MeshPtr mesh;
        Material material;
        Matrix4 toView;  // the picture reaches from -1 to 1 in y, and is seen along z
    };

    /// To be a camera's `target`. It is painted anew for every picture.
    static RenderTexturePtr Create(Size size);
    /// An icon: the meshes under `model` as they are now, on a clear ground, painted once. The model may be a template
    /// or inactive, and may be destroyed right after this call.
    static RenderTexturePtr Portrait(const SceneObject& model, Size size, const PortraitView& view = {});

    /// Empty unless it is a portrait.
    const std::vector<Piece>& Pieces() const { return pieces; }

private:
    explicit RenderTexture(Size size) : Texture(size, Format::Rgba, {}) {}

    std::vector<Piece> pieces;
};

}  // namespace Zelmor
