#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/sprites/Sprite.h"

/// What items, packs and payments share in how they are found and named.
namespace Zelmor::Catalogue {

/// The resource folder of every item and pack.
inline constexpr std::string_view kFolder = "Data";

/// Empty when no sprite has this path.
SpritePtr LoadSprite(const std::string& path);
/// The same for a name under "Sprites/".
inline SpritePtr LoadImage(const std::string& name) {
    return LoadSprite("Sprites/" + name);
}

int NewId();
/// 32 hexadecimal digits in five groups.
std::string NewGuid();

}  // namespace Zelmor::Catalogue
