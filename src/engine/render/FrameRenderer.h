#pragma once

#include <memory>

#include "engine/core/Bind.h"
#include "engine/core/PerRun.h"
#include "engine/core/Service.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawStats.h"

namespace Zelmor {

class Camera;

/// Draws the running engine's world. It is made, used and destroyed while one OpenGL ES 3.0 context is current, whose
/// default framebuffer has a depth buffer and no multisampling. Engines may come and go meanwhile.
class FrameRenderer : public Service<FrameRenderer> {
public:
    /// Set by a host that makes its renderer only once a picture is wanted.
    static inline PerRun<Action> makeOnDemand;
    /// How the game reaches it. In a run that cannot draw, this is an error.
    static FrameRenderer& Demand();

    /// Compiles every shader, or throws a `StartupError`. The first pictures, which show while the game loads, each try
    /// one out as well, so that no later picture stalls.
    FrameRenderer();
    ~FrameRenderer();

    /// Multisampling for `Draw`. It starts on, except on a software device; captures always have it.
    void SetSmoothEdges(bool smooth);

    /// Draws the screen into the default framebuffer with its bottom left at `corner`, and clears the rest.
    void Draw(Size corner = {0, 0});
    /// Waits until the device has done all that was asked of it.
    void Finish();
    /// Of the last picture or capture.
    DrawStats Stats() const;

    /// Draws the screen afresh, off screen, and reads it back.
    Bitmap CaptureScreen();
    /// The same for what one camera sees, enabled or not, at any size that the device can draw.
    Bitmap Capture(const Camera& camera, Size size);

private:
    struct Painter;

    std::unique_ptr<Painter> painter;
};

}  // namespace Zelmor
