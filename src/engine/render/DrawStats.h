#pragma once

namespace Zelmor {

/// Over all passes of a picture.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;

    void AddCall(int triangleCount) {
        ++drawCalls;
        triangles += triangleCount;
    }
};

}  // namespace Zelmor
