#pragma once

#include "engine/render/Lighting.h"
#include "engine/render/gl/FlatPainter.h"
#include "engine/render/gl/MeshPainter.h"

namespace Zelmor {

class RenderSettings;

/// Mirrors the block `View` in common.glsl, which explains the fields.
struct ViewUniforms {
    ViewUniforms(const RenderView& view, const Lighting& lighting);

    void SetAtmosphere(const RenderSettings& settings, const Matrix4& projection, Quaternion rotation);
    void SetShadows(const RenderView& sunView, float distance, int mapSize);

    Matrix4 viewProjection;
    Matrix4 worldToShadow;
    Matrix4 screenToRay;
    Vector4 eye;
    Vector4 forward;
    Vector4 toSun;
    Color sunColor;
    Color ambientSky;
    Color ambientGround;
    Color fogColor;
    Vector4 fogRange;
    Color skyBottom;
    Color skyTop;
};

/// Draws what one queue holds.
class ViewPainter {
public:
    ViewPainter();

    void BeginPicture();
    /// A sky, if one is given, fills what the solid meshes leave free.
    void Draw(RenderQueue& queue, const ViewUniforms& uniforms, const Surface& surface, const Material* sky = nullptr);
    void DrawCasters(RenderQueue& queue, const Surface& shadowMap);

    Textures textures;
    DrawStats stats;

private:
    void SetView(const ViewUniforms& uniforms, const Surface& surface);
    void DrawSky(const Material& sky);

    MeshPainter meshes{textures, stats};
    FlatPainter flats{textures, stats};
    Program plainSky{"sky", {}};
    Program paintedSky{"sky", {"TEXTURED"}};
    GlVertexArray noVertices;
    GlBuffer viewBuffer;
};

}  // namespace Zelmor
