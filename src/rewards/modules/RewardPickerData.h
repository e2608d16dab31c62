#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "engine/scene/Asset.h"

namespace Zelmor {

/// Stands where there is no pack's id.
inline constexpr int kNoReward = std::numeric_limits<int>::min();

/// A pack that may be drawn. A list may hold a pack twice, so a candidate is known by its address.
struct Candidate {
    int id = kNoReward;
    float weight = 1;
};
using CandidatePtr = std::shared_ptr<const Candidate>;

/// A picker's candidates as a server would send them.
struct RewardPickerServer {
    int id = kNoReward;
    int bestRewardId = kNoReward;
    float bestRewardWeight = 1;
    std::vector<int> rewardIds;
    std::vector<float> rewardWeights;
};

/// What a module's rewards are drawn from.
class RewardPickerData : public Asset {
public:
    /// The range of a sensible weight.
    static constexpr float LowerBound = 1;
    static constexpr float UpperBound = 100;

    RewardPickerData() { Reset(); }

    int id = 0;
    CandidatePtr bestRewardCandidate;
    std::vector<CandidatePtr> rewardCandidates;

    void Reset();
    void ForceResetid();
    /// A record with no ids, or not as many weights as ids, changes only the best reward.
    void Initialize(const RewardPickerServer& record);
};

/// Forces a reward, or rules it out, at a show and a pick of these numbers. A negative number matches any.
struct PickingException {
    int showCount = -1;
    int pickCount = -1;
    int rewardId = kNoReward;
    bool isInclusive = false;
};

class RewardPickerOverrides : public Asset {
public:
    std::vector<PickingException> list;
};

}  // namespace Zelmor
