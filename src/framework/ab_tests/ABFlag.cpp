/*
 * Resolves a flag's name to its shared asset under kFolder and refuses to construct when loading
 * yields none.
 */
#include "framework/ab_tests/ABFlag.h"

#include "engine/core/Errors.h"
#include "engine/scene/Resources.h"

namespace Zelmor {

ABFlag::ABFlag(std::string_view name) : flag(Resources::Load<GlobalBool>(fmt::format("{}{}", kFolder, name))) {
    if (!flag) throw StartupError(fmt::format("the A/B flag {} is in none of the lists of tests", name));
}

}  // namespace Zelmor
