#pragma once

#include "content/kit/Basics.h"

namespace Zelmor {

class UICollectRewardContainer;

/// The balance at the top right of every screen, and the manager that flies coins to it.
void AddCoinCounter(Kit::Parent parent);
/// Where coins fly to, once the counter has been added.
Ref<SceneObject> CoinTarget();

/// The offer of a won level's coins, switched off. It leaves the top of the screen free for a banner, and the band from
/// `kClaimPopupBandTop` down to `kClaimPopupBandBottom` for whatever else a popup has to show.
Ref<UICollectRewardContainer> AddClaimPopup(Kit::Parent parent, std::string name);
/// From the middle of the screen.
inline constexpr float kClaimPopupBandTop = -60;
inline constexpr float kClaimPopupBandBottom = -340;

}  // namespace Zelmor
