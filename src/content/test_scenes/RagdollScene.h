#pragma once

namespace Zelmor {

/// The jointed runner among loose crates, with a button for each thing that it can do.
void BuildRagdollScene();

}  // namespace Zelmor
