/*
 * Fills the reward data with a fresh id and no candidates, or with the candidates of a server
 * record.
 */
#include "rewards/modules/RewardPickerData.h"

#include "items/Catalogue.h"

namespace Zelmor {

void RewardPickerData::Reset() {
    ForceResetid();
    bestRewardCandidate = nullptr;
    rewardCandidates.clear();
}

void RewardPickerData::ForceResetid() {
    id = Catalogue::NewId();
}

void RewardPickerData::Initialize(const RewardPickerServer& record) {
    bestRewardCandidate = std::make_shared<Candidate>(Candidate{record.bestRewardId, record.bestRewardWeight});
    if (record.rewardIds.empty() || record.rewardIds.size() != record.rewardWeights.size()) return;
    rewardCandidates.clear();
    for (std::size_t index = 0; index < record.rewardIds.size(); ++index) {
        // Each entry becomes a new object, so draws that a picker remembers from earlier data no
        // longer match these by address.
        rewardCandidates.push_back(
            std::make_shared<Candidate>(Candidate{record.rewardIds[index], record.rewardWeights[index]}));
    }
}

}  // namespace Zelmor
