#include "driver/State.h"

namespace Zelmor {

std::string_view CurrentPhase() {
    return "boot";
}

}  // namespace Zelmor
