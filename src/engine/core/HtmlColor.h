#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Color.h"

namespace Zelmor {

/// Reads "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA", in either case. Nothing for any other text.
std::optional<Color> ParseHtmlColor(std::string_view text);

}  // namespace Zelmor
