#pragma once

#include "engine/core/Random.h"

namespace Zelmor {

enum class TEMPLATE_MODE {
    ORDER,  ///< 0 1 2 0 1 2
    YOYO,   ///< 0 1 2 1 0 1
    RANDOM,
    STARTEND,  ///< 0 1 1 1 1 2; whoever lays the row puts the last template at its end.
};

/// Which of `count` templates goes at a position of a row.
inline int TemplateIndexAt(TEMPLATE_MODE mode, int position, int count, RandomStream& random) {
    if (count < 2) return 0;
    if (mode == TEMPLATE_MODE::RANDOM) return random.Int(0, count);
    if (mode == TEMPLATE_MODE::STARTEND) return std::min(position, 1);
    if (mode == TEMPLATE_MODE::ORDER) return position % count;
    const int thereAndBack = 2 * (count - 1);
    return std::min(position % thereAndBack, thereAndBack - position % thereAndBack);
}

}  // namespace Zelmor
