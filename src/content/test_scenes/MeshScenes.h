#pragma once

namespace Zelmor {

/// Prisms and their clones, outlines with holes, a sweep, sown templates and a gem that shatters.
void BuildExtrusionScene();
/// A board on which a finger draws prisms.
void BuildStrokesScene();

}  // namespace Zelmor
