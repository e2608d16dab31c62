#pragma once

#include "framework/values/GlobalPlayerPrefs.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

/// One upgrade that the player buys level by level. Every field is an authored value asset.
class UpgradeButtonSO : public Asset {
public:
    /// Players' saves and analytics know the upgrade by it.
    Ref<GlobalString> Name;
    /// Announced, not yet for sale.
    Ref<GlobalBool> AvailableSoon;
    /// One per tinted image of the button: as it is normally, and while it offers a video.
    Ref<GlobalListColor> Colors;
    Ref<GlobalListColor> ColorsRV;
    /// From the level to the effect, which is kept in 0..1.
    Ref<GlobalAnimationCurved> AnimationCurve;
    /// Saved; never above 100.
    Ref<GlobalPlayerPrefsInt> Level;
    /// The price at level n is `Price0` + (`PriceMult` x `PriceBase` + 20 n), the second part rounded down.
    Ref<GlobalInt> Price0;
    Ref<GlobalInt> PriceBase;
    Ref<GlobalFloat> PriceMult;
    /// The effect at the present level, for the game value that the upgrade drives.
    Ref<GlobalFloat> ValueToUse;
};

}  // namespace Zelmor
