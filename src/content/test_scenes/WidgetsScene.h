#pragma once

namespace Zelmor {

/// The interface's widgets that no level shows, each beside the buttons that play it.
void BuildWidgetsScene();

}  // namespace Zelmor
