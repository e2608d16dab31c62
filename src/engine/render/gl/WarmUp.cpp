/*
 * Draws tiny samples of each listed combination of shading, blending, texture and shadow, one per
 * step, because drivers may put off preparing a program until its first draw and would then stall
 * a real picture. Callers count the step up from 0 until the answer is false. The samples go
 * through the same queue and view painter as real pictures, and leave marks in a corner of the
 * surface.
 */
#include "engine/render/gl/WarmUp.h"

#include "engine/geometry/Primitives.h"
#include "engine/render/gl/ViewPainter.h"

namespace Zelmor {
namespace {

struct MeshLook {
    Shading shading;
    Blend blend;
    bool isTextured;
    bool isShadowed;
};

struct FlatLook {
    DrawMode mode;
    bool isTextured;
    DrawLayer::Space space;
};

// The shadowed and unshadowed entries of one material are separate looks; add an entry when meshes
// gain a new combination.
constexpr std::array kMeshLooks{MeshLook{Shading::Lit, Blend::Opaque, false, true},
                                MeshLook{Shading::Lit, Blend::Opaque, false, false},
                                MeshLook{Shading::Sea, Blend::Opaque, false, false},
                                MeshLook{Shading::Unlit, Blend::Opaque, false, false},
                                MeshLook{Shading::Lit, Blend::Transparent, false, true},
                                MeshLook{Shading::Unlit, Blend::Transparent, false, false},
                                MeshLook{Shading::Lit, Blend::Opaque, true, true},
                                MeshLook{Shading::Lit, Blend::Opaque, true, false},
                                MeshLook{Shading::Unlit, Blend::Transparent, true, false}};

constexpr std::array kFlatLooks{FlatLook{DrawMode::Image, false, DrawLayer::Space::Overlay},
                                FlatLook{DrawMode::Image, true, DrawLayer::Space::Overlay},
                                FlatLook{DrawMode::DistanceField, true, DrawLayer::Space::Overlay},
                                FlatLook{DrawMode::Image, false, DrawLayer::Space::World},
                                FlatLook{DrawMode::Image, true, DrawLayer::Space::World},
                                FlatLook{DrawMode::DistanceField, true, DrawLayer::Space::World}};

// A null texture stands for an untextured look.
TexturePtr Sample(bool isWanted, Texture::Format format = Texture::Format::Rgba) {
    return isWanted ? Texture::Create({2, 2}, format) : nullptr;
}

void DrawMesh(const MeshLook& look, ViewPainter& views, const Surface& surface, const Surface& shadowMap) {
    const MeshPtr quad = Primitives::Quad();
    const Material material{.shading = look.shading, .blend = look.blend, .texture = Sample(look.isTextured)};
    RenderQueue queue;
    queue.Begin({});
    queue.AddMesh(quad, material, {});
    // Only opaque looks are also drawn as casters.
    if (look.blend == Blend::Opaque) views.DrawCasters(queue, shadowMap);
    queue.ReceiveShadows(look.isShadowed);
    // Queued after ReceiveShadows, so that this quad is added under the look's own shadow setting.
    queue.AddMesh(quad, material, {});
    // The material doubles as the sky, so textured looks also try the painted sky program and the
    // others the plain one.
    views.Draw(queue, {{}, {}}, surface, &material);
}

void DrawFlat(const FlatLook& look, ViewPainter& views, const Surface& surface) {
    const bool isField = look.mode == DrawMode::DistanceField;
    DrawList list;
    // Distance fields get a single-channel texture, images an RGBA one.
    list.Use({Sample(look.isTextured, isField ? Texture::Format::Single : Texture::Format::Rgba), look.mode});
    list.AddQuad({{-1, -1, 0}}, {{-1, 1, 0}}, {{1, 1, 0}}, {{1, -1, 0}});
    RenderQueue queue;
    queue.Begin({});
    queue.AddLayer({&list, look.space});
    views.Draw(queue, {{}, {}}, surface);
}

// Sixteen pixels are enough to make the driver do its work, at hardly any cost in filling.
Surface CornerOf(const Surface& surface) {
    return {surface.framebuffer, surface.corner, {4, 4}};
}

}  // namespace

bool WarmUp(int step, ViewPainter& views, const Surface& surface, const Surface& shadowMap) {
    // Steps 0 to 5 are flat looks; 6 to 14 become mesh steps 0 to 8, and 15 returns false.
    if (step >= Count(kFlatLooks)) return WarmUpMeshes(step - Count(kFlatLooks), views, surface, shadowMap);
    views.BeginPicture();  // flat looks first, since the first pictures need these anyway
    DrawFlat(kFlatLooks[step], views, CornerOf(surface));
    return true;
}

bool WarmUpMeshes(int step, ViewPainter& views, const Surface& surface, const Surface& shadowMap) {
    if (step >= Count(kMeshLooks)) return false;
    views.BeginPicture();
    // A hundredth of each side is enough for the casters: 20 texels of 2048. Only this part of the
    // shadow map is cleared.
    DrawMesh(kMeshLooks[step], views, CornerOf(surface), shadowMap.Part({{0, 0}, Vector2(0.01F)}));
    return true;
}

}  // namespace Zelmor
