#pragma once

namespace Zelmor {

/// The offer to continue after a loss, with every answer that it has given.
void BuildContinueScene();

}  // namespace Zelmor
