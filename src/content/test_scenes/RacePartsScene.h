#pragma once

namespace Zelmor {

/// The race's small parts on a stage: a pinwheel, a sign that faces the camera, a flag, sparkles that ignore a pause,
/// a crate that shatters, a coin that pops and a dancer that freezes for its portrait.
void BuildRacePartsScene();

}  // namespace Zelmor
