#pragma once

#include "content/kit/Basics.h"

namespace Zelmor {

class CreativeTest;

/// The hidden corner that unlocks the test app, and its entry button, on the interface root.
void AddTestAppEntry(Kit::Parent root);
/// The game scene's hook for the test app, with its thumb marker.
Ref<CreativeTest> AddCreativeHook();

}  // namespace Zelmor
