/*
 * Gives a racer's label a random nickname and flag, then keeps it floating above its target.
 * `INIT` must come first, as `ONUpdate` moves nothing until a target is set. The country comes
 * from a weighted list of common ones or, less often, from the full list of flags.
 */
#include "names/FlagAndNicknameInGame.h"

#include <array>

#include <fmt/core.h>

#include "engine/canvas/text/Text.h"
#include "engine/core/Random.h"
#include "framework/utilities/TXRandom.h"
#include "names/FlagsSO.h"
#include "names/Nickname.h"

namespace Zelmor {
namespace {

constexpr float kHeightAboveTarget = 3.5F;
constexpr int kCommonCountryRolls = 90;  // of 101

/// Weighted by repetition.
constexpr std::array kCommonCountries{"us", "us", "us", "us", "us", "cn", "cn", "cn", "jp",
                                      "jp", "jp", "uk", "uk", "uk", "eu", "de", "fr", "in",
                                      "it", "br", "ca", "ru", "kr", "es", "au", "mx", "ch"};

}  // namespace

Ref<FlagAndNicknameInGame> FlagAndNicknameInGame::INIT(const Ref<SceneObject>& newTarget) {
    const std::string nickname = Nickname::GetRandomName();
    const std::string flag = _flags->GetFlagFromCountry(DrawCountry());
    // With no flag for the country the nickname stands alone, since a sprite tag with an empty
    // name would point at nothing.
    nicknameText->SetText(flag.empty() ? nickname : fmt::format("<sprite name=\"{}\">{}", flag, nickname));
    target = newTarget;
    isSpawned = true;
    SetActive(true);
    return this;
}

void FlagAndNicknameInGame::ONUpdate() {
    // Without a target the label stays where it was last put.
    if (isSpawned && target) Owner().SetPosition(target->Position() + kUp * kHeightAboveTarget);
}

std::string FlagAndNicknameInGame::DrawCountry() const {
    // About 89% of the rolls take the common list. An empty full list leads there too, as there
    // would be nothing to pick from below.
    if (TXRandom::GetRandom100("FLAG") < kCommonCountryRolls || _flags->countries.empty()) {
        // Each entry is equally likely, so "us", with 5 of the 27, comes up in about 19% of these
        // draws.
        return kCommonCountries[Random::Int(0, Count(kCommonCountries))];
    }
    return _flags->countries[Random::Int(0, Count(_flags->countries))];
}

}  // namespace Zelmor
