#pragma once

#include "engine/render/Bitmap.h"

namespace Zelmor {

/// A ladder leaning on the sky, in a rounded square: the logo's ladder, small enough for a title bar.
Bitmap WindowIcon();

}  // namespace Zelmor
