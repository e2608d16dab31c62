#pragma once

#include <cstdint>
#include <span>

#include <GLES3/gl3.h>

namespace Zelmor {

/// Owns the name of one object of the current context.
template <auto Generate, auto Delete>
class GlObject {
public:
    GlObject() { Generate(1, &name); }
    ~GlObject() { Delete(1, &name); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    GLuint Name() const { return name; }

private:
    GLuint name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

/// Binds the buffer and gives it new storage, so that draws still under way keep the old.
inline void Fill(const GlBuffer& buffer, GLenum target, const auto& values, GLenum usage = GL_STREAM_DRAW) {
    glBindBuffer(target, buffer.Name());
    glBufferData(target, static_cast<GLsizeiptr>(std::span(values).size_bytes()), std::data(values), usage);
}

/// Reads an attribute from the bound array buffer. Bytes are scaled to 0..1.
template <class Vertex>
void SetAttribute(GLuint location, int components, std::uintptr_t offset, GLenum type = GL_FLOAT) {
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the interface takes an offset as a pointer.
    glVertexAttribPointer(location, components, type, GL_TRUE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

inline void Switch(GLenum capability, bool isOn) {
    isOn ? glEnable(capability) : glDisable(capability);
}

/// For the bound texture: filtered linearly, and clamped unless it repeats.
inline void SetSampling(bool repeats = false, bool hasMipmaps = false) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

}  // namespace Zelmor
