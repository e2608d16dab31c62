#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/sprites/Sprite.h"

namespace Zelmor {

/// A colour picture from the emoji font, about 128 pixels high: `EmojiSprite("🎁")`. The same text gives the same
/// sprite.
SpritePtr EmojiSprite(std::string_view emoji);

/// The emoji of a two-letter country code, in either case; empty for anything else.
std::string FlagEmoji(std::string_view countryCode);

}  // namespace Zelmor
