/*
 * Clears, copies and reads rectangles of framebuffers, and manages the offscreen storage that
 * views are drawn to first. An easel draws into one buffer and, if that is multisampled, resolves
 * it into a second before copying to the destination. Prepare must precede Deliver, which relies
 * on the surface and smoothness remembered there.
 */
#include "engine/render/gl/Surface.h"

#include <stdexcept>

#include <fmt/core.h>

namespace Zelmor {
namespace {

constexpr int kSamples = 4;  // what every ES 3.0 device has

void ClearBuffers(const Surface& surface, GLbitfield buffers) {
    surface.Bind();
    // glClear ignores the viewport but obeys the scissor and the depth mask, which DrawSky leaves
    // off.
    glEnable(GL_SCISSOR_TEST);
    glScissor(surface.corner.x, surface.corner.y, surface.size.x, surface.size.y);
    glDepthMask(GL_TRUE);
    glClear(buffers);
    glDisable(GL_SCISSOR_TEST);
}

void Attach(const GlRenderbuffer& buffer, GLenum attachment, GLenum format, Size size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

}  // namespace

Surface Surface::Part(const Rect& share) const {
    // Both edges are rounded, not the size, so neighbours meet without a gap: a third of 100
    // pixels ends at 33, where the rest begins with 67.
    const Size from = glm::round(share.min * Vector2(size));
    const Size to = glm::round(share.max * Vector2(size));
    return {framebuffer, corner + from, glm::max(to - from, 1)};
}

void Surface::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(corner.x, corner.y, size.x, size.y);
}

void Surface::Clear(Color color) const {
    // Colours are premultiplied, as blending expects: red 1 at alpha 0.5 is stored as 0.5.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    ClearBuffers(*this, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Surface::ClearDepth() const {
    ClearBuffers(*this, GL_DEPTH_BUFFER_BIT);
}

void Surface::CopyTo(const Surface& other) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer);
    const Size end = corner + size;
    const Size otherEnd = other.corner + other.size;
    glBlitFramebuffer(corner.x, corner.y, end.x, end.y, other.corner.x, other.corner.y, otherEnd.x, otherEnd.y,
                      GL_COLOR_BUFFER_BIT, size == other.size ? GL_NEAREST : GL_LINEAR);
}

Bitmap Surface::Read() const {
    Bitmap bitmap(size);
    Bind();
    glReadPixels(corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    for (Pixel& pixel : bitmap.Pixels()) {
        const Color color = pixel.ToColor();
        // Undoes the premultiplication. Opaque pixels need no change, and alpha 0 cannot be
        // divided by.
        if (color.a > 0 && color.a < 1) pixel = Pixel::From(color.Shaded(1 / color.a));
    }
    return bitmap;
}

Surface OffscreenBuffer::Prepare(Size newSize, bool multisampled) {
    // The test for 0 sends a first request for 0x0 to the check below, although it equals the
    // initial size.
    if (newSize != size || multisampled != isMultisampled || size.x == 0) {
        GLint limit = 0;
        glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &limit);
        if (std::min(newSize.x, newSize.y) < 1 || std::max(newSize.x, newSize.y) > limit) {
            throw std::invalid_argument(
                fmt::format("cannot draw {}x{} pixels: each side must be from 1 to {}", newSize.x, newSize.y, limit));
        }
        // Set only after the check, so a refused size leaves the old storage and its record in
        // agreement.
        size = newSize;
        isMultisampled = multisampled;
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
        Attach(color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, multisampled ? kSamples : 0);
        Attach(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, multisampled ? kSamples : 0);
    }
    return {framebuffer.Name(), {0, 0}, size};
}

Surface Easel::Prepare(Size size, bool smooth) {
    isSmooth = smooth;
    surface = drawn.Prepare(size, smooth);
    return surface;
}

void Easel::Deliver(const Surface& destination) {
    // A multisampled blit cannot stretch, so samples are first resolved at the same size.
    const Surface flat = isSmooth ? resolved.Prepare(surface.size) : surface;
    if (isSmooth) surface.CopyTo(flat);
    flat.CopyTo(destination);
}

}  // namespace Zelmor
