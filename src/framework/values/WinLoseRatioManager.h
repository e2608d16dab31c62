#pragma once

#include <algorithm>

#include "engine/scene/Component.h"
#include "framework/values/GlobalPlayerPrefs.h"

namespace Zelmor {

/// The player's streak: one up for a win and one down for a loss, within -5 to 5. Opponents adapt to it.
class WinLoseRatioManager : public Component {
public:
    static inline Ref<WinLoseRatioManager> instance;

    Ref<GlobalPlayerPrefsInt> winLoseRatioSO;

    static int GetRatio() { return instance->winLoseRatioSO->value(); }

    void OnCreated() override { instance = this; }

    void OnSuccess(int /*level*/, bool isSuccess, int /*score*/) const {
        const std::int64_t streak = std::int64_t{winLoseRatioSO->value()} + (isSuccess ? 1 : -1);
        winLoseRatioSO->SetValue(static_cast<int>(std::clamp(streak, -kLongestStreak, kLongestStreak)));
    }

private:
    static constexpr std::int64_t kLongestStreak = 5;
};

}  // namespace Zelmor
