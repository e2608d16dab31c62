/*
 * Keeps a list of weighted candidates and draws from it. `SetupCandidates` has to run again before
 * a remembered draw drops out of the list, since `PickOne` only notes it in
 * `alreadyPickedCandidates`.
 */
#include "rewards/modules/RewardPicker.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace Zelmor {

RewardPicker::RewardPicker(const Ref<RewardPickerData>& config) : config(config) {
    SetupCandidates();
}

void RewardPicker::SetupCandidates(const std::vector<int>& exclusions) {
    candidates.clear();
    probabilitySum = 0;
    if (!config) return;

    candidates = config->rewardCandidates;
    if (!ForbidBestPrice) candidates.insert(candidates.begin(), config->bestRewardCandidate);
    std::erase_if(candidates, [&](const CandidatePtr& candidate) {
        return !candidate || candidate->id == kNoReward || std::ranges::count(exclusions, candidate->id) > 0;
    });
    for (const CandidatePtr& picked : alreadyPickedCandidates) {
        // Matched by address and one at a time, so a pack listed twice can still be drawn through
        // its other entry.
        if (const auto listed = std::ranges::find(candidates, picked); listed != candidates.end())
            candidates.erase(listed);
    }
    for (const CandidatePtr& candidate : candidates) probabilitySum += candidate->weight;
}

int RewardPicker::PickOne(bool removePickedElement) {
    if (candidates.empty()) return kNoReward;
    // With weights 10, 30 and 60 the draw lies between 1 and 100. A draw of 40.5 leaves 30.5 after
    // the first candidate and 0.5 after the second, which is not above 1, so the second is picked.
    float left = Random::Float(1, probabilitySum);
    for (const CandidatePtr& candidate : candidates) {
        left -= candidate->weight;
        if (left > 1) continue;
        if (removePickedElement) alreadyPickedCandidates.push_back(candidate);
        return candidate->id;
    }
    return kNoReward;
}

std::vector<int> RewardPicker::Pick(int count, bool removePickedElement) {
    std::vector<int> ids;
    while (Count(ids) < count) ids.push_back(PickOne(removePickedElement));
    return ids;
}

bool RewardPicker::IsAlreadyPicked(int id) const {
    return std::ranges::count(alreadyPickedCandidates, id, &Candidate::id) > 0;
}

void RewardPicker::AddToAlreadyPicked(int id) {
    const auto listed = std::ranges::find(candidates, id, &Candidate::id);
    if (listed != candidates.end()) alreadyPickedCandidates.push_back(*listed);
}

}  // namespace Zelmor
