#pragma once

#include "content/racers/figure/RacerFigure.h"
#include "engine/storage/DataFile.h"

namespace Zelmor {

/// Reads how a skin looks. All that it wears on the head becomes one mesh, and all on the body another.
FigureLook ReadLook(const DataNode& skin);

}  // namespace Zelmor
