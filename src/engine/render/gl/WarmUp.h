#pragma once

namespace Zelmor {

class ViewPainter;
struct Surface;

/// Drivers finish compiling a shader only when it first draws. This draws one of the looks that a game commonly shows
/// into a corner of the surface, which must be cleared afterwards. Returns false once `step` is past the last.
bool WarmUp(int step, ViewPainter& views, const Surface& surface, const Surface& shadowMap);
/// The same for the looks of meshes alone, as portraits show them.
bool WarmUpMeshes(int step, ViewPainter& views, const Surface& surface, const Surface& shadowMap);

}  // namespace Zelmor
