#pragma once

namespace Zelmor {

/// The banner, and a button for each of the publisher's screens.
void BuildPublisherScene();

}  // namespace Zelmor
