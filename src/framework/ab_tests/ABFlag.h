#pragma once

#include <string_view>

#include "framework/values/GlobalValues.h"

namespace Zelmor {

/// An A/B test's flag, read like a property: `if (ABTestHandler::instance->JETPACK())`.
class ABFlag {
public:
    /// The resource folder of the flags.
    static constexpr std::string_view kFolder = "ABTests/Flags/";

    /// A flag that has not been authored is a `StartupError`.
    explicit ABFlag(std::string_view name);

    bool operator()() const { return flag->value; }
    void Set(bool on) const { flag->value = on; }
    const Ref<GlobalBool>& asset() const { return flag; }

private:
    Ref<GlobalBool> flag;
};

}  // namespace Zelmor
