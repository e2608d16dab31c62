/*
 * Judges by the renderer's name whether drawing is done in software, and if so gives up smooth
 * edges and three quarters of the shadow texels; a GL context must be current.
 */
#pragma once

#include <string_view>

#include "engine/render/gl/GlObject.h"

namespace Zelmor {

/// What the device can afford in every picture.
struct Quality {
    bool hasSmoothEdges = true;
    int shadowMapSize = 2048;

    static Quality OfCurrentDevice() {
        const std::string_view device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        for (const std::string_view software : {"llvmpipe", "softpipe", "SwiftShader"}) {
            if (device.find(software) != std::string_view::npos) return {false, 1024};
        }
        return {};
    }
};

}  // namespace Zelmor
