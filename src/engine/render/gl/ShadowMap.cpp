/*
 * Creates a depth texture and makes it the only attachment of a framebuffer. The picture unit is
 * made active again afterwards, because later texture binds go to the active unit and would
 * otherwise replace the shadow map.
 */
#include "engine/render/gl/ShadowMap.h"

#include "engine/render/gl/Program.h"

namespace Zelmor {

ShadowMap::ShadowMap(int size) : size(size) {
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, depth.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    SetSampling();
    // Sampling now returns the result of a depth comparison instead of the depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glActiveTexture(GL_TEXTURE0 + kPictureUnit);

    Target().Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.Name(), 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(none);
}

}  // namespace Zelmor
