#pragma once

#include <vector>

#include "rewards/modules/RewardPickerData.h"

namespace Zelmor {

/// Draws packs by weight, and can remember its draws so as not to repeat them.
class RewardPicker {
public:
    /// Without data it has no candidates.
    explicit RewardPicker(const Ref<RewardPickerData>& config = {});

    /// Counts from the next `SetupCandidates`.
    bool ForbidBestPrice = false;

    const Ref<RewardPickerData>& Config() const { return config; }
    CandidatePtr BestReward() const { return config ? config->bestRewardCandidate : nullptr; }
    const std::vector<CandidatePtr>& Candidates() const { return candidates; }
    const std::vector<CandidatePtr>& AlreadyPickedCandidates() const { return alreadyPickedCandidates; }

    /// Lists the candidates, the best reward first, less these packs and the remembered draws.
    void SetupCandidates(const std::vector<int>& exclusions = {});
    /// A pack's id, or `kNoReward`. The draw starts at 1, so the last candidate's weight counts for 1 less.
    int PickOne(bool removePickedElement);
    std::vector<int> Pick(int count, bool removePickedElement);

    bool IsAlreadyPicked(int id) const;
    /// Does nothing for a pack that is not listed now.
    void AddToAlreadyPicked(int id);
    void ResetPickedCandidates() { alreadyPickedCandidates.clear(); }

private:
    Ref<RewardPickerData> config;
    float probabilitySum = 0;
    std::vector<CandidatePtr> candidates;
    std::vector<CandidatePtr> alreadyPickedCandidates;
};

}  // namespace Zelmor
