#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/settings/SOSingleton.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

/// The A/B tests by status. A test is a flag: its name is the asset's, and its status word is the asset's `textInfo`.
/// List and word alone decide a flag; the player's cohort switches nothing.
class TXABTests : public SOSingleton<TXABTests> {
public:
    using TestList = std::vector<Ref<GlobalBool>>;

    /// A row of the overview of all tests.
    struct RunningAbtestClass {
        Ref<GlobalBool> cond;

        const std::string& _info() const { return cond->textInfo; }
        Color GetColorSO() const { return cond->value ? Color{0, 1, 0, 1} : Color{0.5F, 0.5F, 0.5F, 1}; }
    };

    bool enableABTest = false;
    TestList RunningABTests;
    /// Forced off while the contre switch is on.
    TestList ToDisableIfContreABTest;
    TestList ValidatedABTests;
    TestList CanceledABTests;
    TestList notUsed;
    std::vector<RunningAbtestClass> allABTests;

    /// Switches the validated tests on and the others off, then goes by the status words.
    void INIT_AT_START(std::string_view currentCohort);
    /// Applies the status words of the running and unused tests; those that are over leave the running list.
    void CheckRemoteABtest();
    static void UpdateRemoteConfigInGlobalBool(GlobalBool& test);

    const TestList& GetRunningAbTest() const { return RunningABTests; }
    const TestList& GetToDisableIfContreABTest() const { return ToDisableIfContreABTest; }
    std::vector<std::string> RunningABTestsForQuennet() const;
    /// The same names with "_" for each blank, as the progression service wants its custom dimensions.
    std::vector<std::string> CustomDimensions() const;
    static std::string PlayerPrefAbTestGroup();

    /// Switches on the running tests whose name contains the cohort, and the others off.
    void UpdateMarrowbyAbTest(std::string_view currentCohort) const;
    bool IsAbTestCohortOrIsValidated(std::string_view currentCohort, std::string_view test) const;
    bool IsABTestValidated(std::string_view test) const;
    /// Empty for a test that is not in the overview.
    Ref<GlobalBool> GetGlobalBool(std::string_view test) const;
    void CheckValidatedAndCanceledABtest() const;

    static Ref<GlobalBool> GetCohort() { return nullptr; }
    static bool IsDebugCohort() { return false; }
    static void UpdateForceCohort(const Ref<GlobalBool>& /*cohort*/) {}
};

/// Skips empty entries.
void SetAll(const TXABTests::TestList& tests, bool value);

}  // namespace Zelmor
