#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/PerRun.h"
#include "framework/ab_tests/TXABTests.h"
#include "framework/events/TXGameEvent.h"

namespace Zelmor {

/// The part of the A/B switchboard that any game needs: the cohort, the contre switch and the feature switches.
class ABTestHandlerInterface : public Component {
public:
    static constexpr std::string_view PlayerPrefAbTestGroup = "ABCohort";

    static inline PerRun<bool> isInit;
    static inline PerRun<bool> remoteConfigDone;
    static inline PerRun<bool> QUESTS;
    static inline PerRun<bool> testingMeta;

    /// When set and on, the flags of the registry's contre list are kept off.
    Ref<GlobalBool> CONTRE_ABTEST;
    Ref<TXABTests> abTests;
    Ref<TXGameEvent> OnABTestInitialized;

    /// Which of its sub-categories the shop shows.
    Ref<GlobalBool> Activate_CurrencySubCat;
    Ref<GlobalBool> Activate_RVSubCat;
    Ref<GlobalBool> Activate_ChestRoomSubCat;
    /// The price of the first page of skins, and the line under those won in the chest room, for the shop to take.
    Event<int> firstSkinPriceChosen;
    Event<std::string> chestRoomMessageChosen;
    /// Whether the game-over panel offers to skip the level with a video, and without one.
    Ref<GlobalBool> canSkipWithVideo;
    Ref<GlobalBool> canSkipWithoutVideo;

    bool NO_SHOP = false;
    bool DAILY_GIFT = false;
    bool USE_SOUNDS = false;
    bool RV_START = false;
    bool WHEEL_OF_FORTUNE = false;
    bool HIDE_SHOP_ICON = true;

    /// The publisher's first cohort for this player; empty when there is none.
    static std::string GetPlayerTestGroup();
    static const TXABTests::TestList& CONTREABTEST_LIST_TO_DISABLE();

    void OnCreated() override;

    /// Settles the flags.
    virtual void UpdateCohort();
    virtual void CheckRemoteABtest();
    virtual void CheckContreABTest();

protected:
    virtual void InitLevelManager();
    virtual void OnUpdateCohortCompleted();
};

}  // namespace Zelmor
