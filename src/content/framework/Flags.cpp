/*
 * Reads the A/B tests and switches from the tuning file and lets this run's options change them.
 * Overrides are collected first, and each one is taken out of the map when a test or a switch uses
 * it. Whatever is left at the end matched nothing and stops the start. A test whose state is
 * changed is also filed under another status, so the registry's lists agree with its flags.
 */
#include "content/framework/Flags.h"

#include <array>

#include "content/Content.h"
#include "content/Create.h"
#include "engine/core/Errors.h"
#include "engine/storage/DataFile.h"
#include "framework/ab_tests/ABFlag.h"

namespace Zelmor {
namespace {

constexpr std::array kSwitches{"NO_SHOP", "DAILY_GIFT", "USE_SOUNDS", "RV_START", "WHEEL_OF_FORTUNE", "HIDE_SHOP_ICON"};
// The opponents option overrides all four, so each must be listed in the flags file or that option
// ends in the error below.
constexpr std::array kOpponentCountFlags{"NO_OPPONENT", "X2_OPPONENTS", "X3_OPPONENTS", "INCREM_OPPONENT"};

/// Where the tests of one status are listed in the file and in the registry.
struct Status {
    std::string_view key;
    // Points to a member, so `AddTest` can pick the registry's list from the status without a
    // branch.
    TXABTests::TestList TXABTests::*list;
    std::string_view word;
    bool isOn = false;
};

constexpr Status kValidated{"validated", &TXABTests::ValidatedABTests, "VALIDATED", true};
constexpr Status kRunning{"running", &TXABTests::RunningABTests, "ACTIVE"};
constexpr Status kCancelled{"cancelled", &TXABTests::CanceledABTests, "CANCELLED"};
constexpr Status kNotUsed{"notUsed", &TXABTests::notUsed, ""};

using Overrides = std::map<std::string, bool>;

/// A name may be given with a leading underscore.
Overrides OverridesOfThisRun() {
    Overrides overrides;
    if (Content::Options().opponents) {
        // Runs before the named flags are applied, so a flag given by name wins over the opponents
        // option.
        for (const char* flag : kOpponentCountFlags) overrides[flag] = false;
    }
    // `starts_with` yields 0 or 1, which is the number of characters skipped: "_NO_SHOP" and
    // "NO_SHOP" both become "NO_SHOP".
    for (const auto& [name, isOn] : Content::Options().flags) overrides[name.substr(name.starts_with('_'))] = isOn;
    return overrides;
}

// Removes the entry as it reads it, which is what the leftover check in the constructor relies on.
bool TakeOverride(Overrides& overrides, const std::string& name, bool shipped) {
    const auto entry = overrides.extract(name);
    return entry ? entry.mapped() : shipped;
}

void AddTest(TXABTests& registry, const std::string& name, const Status& status) {
    const auto flag = Resources::Create<GlobalBool>(std::string(ABFlag::kFolder) + name, status.isOn);
    flag->textInfo = status.word;
    (registry.*status.list).push_back(flag);
    registry.allABTests.push_back({flag});
}

}  // namespace

Flags::Flags() {
    const DataNode file = DataFile::Load("tuning/flags.json");
    Overrides overrides = OverridesOfThisRun();
    Create(registry, "ABTests/ABTests");
    Create(contreSwitch, "ABTests/CONTRE_ABTEST");

    for (const Status& shipped : {kRunning, kValidated, kCancelled, kNotUsed}) {
        for (const DataNode& entry : file[shipped.key].Items()) {
            const std::string name = entry.String();
            // Names must be unique across all four lists, since one already in the registry is
            // refused.
            if (registry->GetGlobalBool(name)) entry.Fail("a flag that is not listed yet");
            const bool isOn = TakeOverride(overrides, name, shipped.isOn);
            const Status& flipped = isOn ? kValidated : kCancelled;
            // A running test switched on is filed as validated, and a validated one switched off
            // as cancelled. A running test overridden to off keeps its place, because that is
            // already its shipped state.
            AddTest(*registry, name, isOn == shipped.isOn ? shipped : flipped);
        }
    }
    for (const char* name : kSwitches) switches[name] = TakeOverride(overrides, name, file["switches"][name].Bool());

    // Must come after both loops, or overrides not yet taken would be reported. The map is sorted,
    // so the first unknown name in alphabetical order is the one shown.
    if (!overrides.empty()) {
        throw StartupError(
            fmt::format("there is no flag \"{}\": assets/tuning/flags.json lists them", overrides.begin()->first));
    }
}

}  // namespace Zelmor
