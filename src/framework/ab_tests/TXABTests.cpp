/*
 * Settles the test flags from the lists and from the status words in their assets. INIT_AT_START
 * sets whole lists first and then lets CheckRemoteABtest refine the running and unused ones, which
 * also shortens the running list. The queries and exports by name read the lists as that step left
 * them.
 */
#include "framework/ab_tests/TXABTests.h"

#include <algorithm>

#include "framework/ab_tests/ABTestHandlerInterface.h"

namespace Zelmor {
namespace {

constexpr std::string_view kActive = "ACTIVE";
constexpr std::string_view kInactive = "INACTIVE";
constexpr std::string_view kValidated = "VALIDATED";
constexpr std::string_view kCancelled = "CANCELLED";

bool IsOver(const GlobalBool& test) {
    return test.textInfo == kValidated || test.textInfo == kCancelled || test.textInfo == kInactive;
}

}  // namespace

void SetAll(const TXABTests::TestList& tests, bool value) {
    for (const auto& test : tests) {
        if (test) test->value = value;
    }
}

void TXABTests::INIT_AT_START(std::string_view /*currentCohort*/) {
    // Later lists win: a flag that is both validated and cancelled comes out of these calls
    // switched off.
    SetAll(ValidatedABTests, true);
    SetAll(notUsed, false);
    SetAll(CanceledABTests, false);
    SetAll(RunningABTests, false);
    enableABTest = false;
    CheckRemoteABtest();
}

void TXABTests::CheckRemoteABtest() {
    for (const TestList* list : {&RunningABTests, &notUsed}) {
        for (const auto& test : *list) {
            if (test) UpdateRemoteConfigInGlobalBool(*test);
        }
    }
    // Done after the words are applied, so a test marked VALIDATED is switched on before it leaves
    // the list.
    std::erase_if(RunningABTests, [](const Ref<GlobalBool>& test) { return !test || IsOver(*test); });
}

void TXABTests::UpdateRemoteConfigInGlobalBool(GlobalBool& test) {
    // Only VALIDATED gives true; an empty word, ACTIVE, INACTIVE and CANCELLED give false. An
    // unknown word keeps the value set before.
    const bool isKnownWord = test.textInfo.empty() || test.textInfo == kActive || IsOver(test);
    if (isKnownWord) test.value = test.textInfo == kValidated;
}

std::vector<std::string> TXABTests::RunningABTestsForQuennet() const {
    std::vector<std::string> names;
    // Relies on CheckRemoteABtest having removed the empty entries.
    for (const auto& test : RunningABTests) names.push_back(test->name);
    return names;
}

std::vector<std::string> TXABTests::CustomDimensions() const {
    std::vector<std::string> names = RunningABTestsForQuennet();
    // Works on copies, so the assets keep their names; "NEW END" becomes "NEW_END".
    for (std::string& testName : names) std::ranges::replace(testName, ' ', '_');
    return names;
}

std::string TXABTests::PlayerPrefAbTestGroup() {
    return ABTestHandlerInterface::GetPlayerTestGroup();
}

void TXABTests::UpdateMarrowbyAbTest(std::string_view currentCohort) const {
    for (const auto& test : RunningABTests) {
        // An empty cohort would be found in every name, hence the first test. The match is
        // partial: cohort QUEST also switches on QUEST_L05.
        test->value = !currentCohort.empty() && test->name.find(currentCohort) != std::string::npos;
    }
}

bool TXABTests::IsAbTestCohortOrIsValidated(std::string_view currentCohort, std::string_view test) const {
    return test == currentCohort || IsABTestValidated(test);
}

bool TXABTests::IsABTestValidated(std::string_view test) const {
    return std::ranges::any_of(ValidatedABTests, [test](const auto& flag) { return flag && flag->name == test; });
}

Ref<GlobalBool> TXABTests::GetGlobalBool(std::string_view test) const {
    for (const RunningAbtestClass& row : allABTests) {
        if (row.cond && row.cond->name == test) return row.cond;
    }
    return nullptr;
}

// Goes by name through allABTests, so tests without a row there stay unchanged; cancelled ones
// come second and win.
void TXABTests::CheckValidatedAndCanceledABtest() const {
    const auto setByName = [this](const TestList& tests, bool value) {
        for (const auto& test : tests) {
            if (const auto listed = GetGlobalBool(test->name)) listed->value = value;
        }
    };
    setByName(ValidatedABTests, true);
    setByName(CanceledABTests, false);
}

}  // namespace Zelmor
