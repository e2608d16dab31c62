#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/canvas/sprites/Sprite.h"

namespace Zelmor {

/// The sprites that a text can show inline, by the name in its `<sprite name="...">` tags.
using SpriteSheet = std::map<std::string, SpritePtr, std::less<>>;
using SpriteSheetPtr = std::shared_ptr<SpriteSheet>;

}  // namespace Zelmor
