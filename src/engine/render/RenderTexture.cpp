/*
 * Gathers a model's meshes as pieces with their poses, then scales and shifts them together so
 * that the model's outline fits the picture. `Portrait` has to collect the pieces first, since the
 * framing is measured from their turned vertices, and only then puts that framing in front of each
 * pose. No pixel is painted here.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {
namespace {

constexpr float kFill = 0.94F;  // leaves a clear rim for filtering

void CollectPieces(const SceneObject& object, const Matrix4& pose, std::vector<RenderTexture::Piece>& pieces) {
    for (const Ref<MeshRenderer>& renderer : object.GetComponents<MeshRenderer>()) {
        if (!renderer->IsEnabled() || !renderer->mesh) continue;
        pieces.push_back({renderer->mesh, renderer->MaterialOrPlain(), pose});
    }
    for (const Ref<SceneObject>& child : object.Children()) {
        // The root's own active state is not asked, so an inactive model still gives its pieces.
        // An inactive child drops its whole branch.
        if (!child->IsActiveSelf()) continue;
        CollectPieces(*child, pose * Compose(child->LocalPosition(), child->LocalRotation(), child->LocalScale()),
                      pieces);
    }
}

Matrix4 Framing(const std::vector<RenderTexture::Piece>& pieces, float aspect, const PortraitView& view) {
    Bounds outline;
    for (const RenderTexture::Piece& piece : pieces) {
        for (const Vector3& point : piece.mesh->Data().positions) outline.Include(TransformPoint(piece.toView, point));
    }
    const float reach = std::max(outline.Size().x / aspect, outline.Size().y) / 2;
    // Without any extent the scale below would divide by zero.
    if (reach <= 0) return {};
    // The picture is 2 high, so reach is half a height: a slim model 4 high has a reach of 2, is
    // scaled by 0.47 at zoom 1, and ends up 1.88 high.
    const float scale = kFill * view.zoom / reach;
    const Vector3 middle = outline.min + outline.Size() * Vector3(view.focus, 0.5F);
    return Compose(-middle * scale, kNoRotation, Vector3(scale));
}

}  // namespace

RenderTexturePtr RenderTexture::Create(Size size) {
    return RenderTexturePtr(new RenderTexture(size));
}

RenderTexturePtr RenderTexture::Portrait(const SceneObject& model, Size size, const PortraitView& view) {
    RenderTexturePtr portrait = Create(size);
    const Quaternion turn = Euler(view.turn.x, 0, view.turn.z) * Euler(0, view.turn.y, 0);
    // The model's own position and rotation are left out, so that only `view` decides how it
    // poses.
    CollectPieces(model, Compose(kZero, turn, model.LocalScale()), portrait->pieces);
    const Matrix4 framing = Framing(portrait->pieces, AspectOf(portrait->PixelSize()), view);
    for (Piece& piece : portrait->pieces) piece.toView = framing * piece.toView;
    return portrait;
}

}  // namespace Zelmor
