#pragma once

namespace Zelmor {

/// The booster button, with a control for each thing that it can do.
void BuildBoosterScene();
/// A camera that keeps beside a dancer.
void BuildFollowScene();
/// The location service's report, in a scrolling log.
void BuildLocationScene();
/// Saves portraits of a racer under "screenshots" in the save folder.
void BuildScreenshotScene();

}  // namespace Zelmor
