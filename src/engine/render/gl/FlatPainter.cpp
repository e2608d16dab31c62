/*
 * Draws a batch of flat runs that look alike in one call. `Draw` gathers the vertices and indices
 * of the runs in two arrays, takes the program and the state from the first item, limits drawing
 * to its clip rectangle if it has one, and uploads both arrays. The attributes are set up once, in
 * the constructor, and stay with the layout.
 */
#include "engine/render/gl/FlatPainter.h"

#include <algorithm>
#include <cstddef>

namespace Zelmor {
namespace {

void Clip(const Rect& clip, float depth, const Matrix4& viewProjection, const Surface& surface) {
    const auto shareOf = [&](Vector2 corner) {
        const Vector4 projected = viewProjection * Vector4(corner, depth, 1);
        // From -1..1 to a share of the surface: a corner at 0.5 lies at 0.75 of the width.
        // Clamping keeps a rectangle that reaches past the surface within it.
        return glm::clamp(Vector2(projected) / projected.w * 0.5F + 0.5F, 0.0F, 1.0F);
    };
    const Surface part = surface.Part({shareOf(clip.min), shareOf(clip.max)});
    glEnable(GL_SCISSOR_TEST);
    glScissor(part.corner.x, part.corner.y, part.size.x, part.size.y);
}

}  // namespace

FlatPainter::FlatPainter(Textures& textures, DrawStats& stats) : textures(textures), stats(stats) {
    // The attributes are stored in the bound layout and refer to the bound array buffer, so both
    // are bound first. `Fill` later replaces the buffer's storage but not its name, which keeps
    // them valid.
    glBindVertexArray(layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
    SetAttribute<DrawVertex>(0, 3, offsetof(DrawVertex, position));
    SetAttribute<DrawVertex>(1, 2, offsetof(DrawVertex, uv));
    SetAttribute<DrawVertex>(2, 4, offsetof(DrawVertex, color), GL_UNSIGNED_BYTE);
    SetAttribute<DrawVertex>(3, 4, offsetof(DrawVertex, outlineColor), GL_UNSIGNED_BYTE);
    SetAttribute<DrawVertex>(4, 2, offsetof(DrawVertex, outlineWidth));
}

void FlatPainter::Draw(RenderQueue::Items items, const Matrix4& viewProjection, const Surface& surface) {
    vertices.clear();
    indices.clear();
    for (const RenderQueue::Item* item : items) Stage(*item);
    if (indices.empty()) return;

    const RenderQueue::Item& look = *items.front();
    SetLook(look);
    if (const auto& clip = look.Run().style.clip) Clip(*clip, look.clipDepth, viewProjection, surface);
    // The index buffer's binding belongs to the layout, so the layout must be bound before `Fill`
    // binds the indices.
    glBindVertexArray(layout.Name());
    Fill(vertexBuffer, GL_ARRAY_BUFFER, vertices);
    Fill(indexBuffer, GL_ELEMENT_ARRAY_BUFFER, indices);
    glDrawElements(GL_TRIANGLES, Count(indices), GL_UNSIGNED_INT, nullptr);
    // Left on, the scissor would also cut later draws and clears.
    glDisable(GL_SCISSOR_TEST);
    stats.AddCall(Count(indices) / 3);
}

void FlatPainter::Stage(const RenderQueue::Item& item) {
    const auto own = std::span(item.list->Indices()).subspan(item.Run().firstIndex, item.Run().indexCount);
    if (own.empty()) return;
    const auto [lowest, highest] = std::ranges::minmax(own);
    // Only the stretch of vertices that the run uses is copied. If its indices go from 40 to 43
    // and 100 vertices are staged, the shift is 60 and index 40 becomes 100.
    const int shift = Count(vertices) - lowest;
    for (const int index : own) indices.push_back(index + shift);
    const auto first = item.list->Vertices().begin();
    vertices.insert(vertices.end(), first + lowest, first + highest + 1);
}

void FlatPainter::SetLook(const RenderQueue::Item& item) {
    const DrawStyle& style = item.Run().style;
    const Program& program = !style.texture ? plain : style.mode == DrawMode::DistanceField ? field : textured;
    program.Use();
    program.Set(Uniform::Blending, {!item.isOnTop, style.mode != DrawMode::Additive, 0, 0});
    if (style.texture) textures.Bind(style.texture);

    // Flat triangles may be hidden by depth but never write it, so they cannot hide what is drawn
    // later. Both of their sides show.
    Switch(GL_DEPTH_TEST, !item.isOnTop);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
}

}  // namespace Zelmor
