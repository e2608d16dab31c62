#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/sprites/Sprite.h"
#include "engine/scene/Asset.h"

namespace Zelmor {

/// Ties two-letter country codes to the sprites of the flag sheet.
class FlagsSO : public Asset {
public:
    /// Names each flag as "flag-" and its code, in the order of `spriteList`. Its very first character starts none.
    std::string textFile;
    std::vector<SpritePtr> spriteList;

    /// Parallel lists, written by `ParseFlagList`.
    std::vector<std::string> stringList;
    std::vector<std::string> countries;

    /// A text that breaks off within a code is reported, and changes nothing.
    void ParseFlagList();
    /// The name of the country's sprite; a random one for an unknown code, and none when the sheet is empty.
    std::string GetFlagFromCountry(std::string_view country) const;
};

}  // namespace Zelmor
