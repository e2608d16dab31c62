/*
 * Checks which analytics events a screen's actions send and what they carry. The bootstrapper sets
 * up observers for screens that already exist; opening, closing, collecting an item or finishing a
 * rewarded video then writes to the journal. Events that belong to one opening share its
 * module_open_id. A disabled screen or the switch in the settings asset keeps events back.
 */
#include "engine/scene/Resources.h"
#include "framework/meta_analytics/AnalyticsBehaviour.h"
#include "framework/meta_analytics/AnalyticsBootStrapper.h"
#include "framework/meta_analytics/RavelinSettings.h"
#include "framework/storage/BinaryPrefs.h"
#include "support/EngineTest.h"

namespace Zelmor {
namespace {

using testing::ElementsAre;

class Stall : public MetaScopeSingletonBehaviour<Stall>, public IMetaCollectorAnalytics, public IMetaRVAnalytics {
public:
    bool VisibilityState() const override { return isOpen; }
    std::string ModuleName() const override { return "Stall"; }
    RewardedVideoType RVType() const override { return RewardedVideoType::GetReward; }

    void SetOpen(bool open) {
        // The flag changes first, so that anything called from OnShow() or OnHide() already sees
        // the new state.
        isOpen = open;
        open ? OnShow() : OnHide();
    }

private:
    bool isOpen = false;
};

class MetaAnalyticsTest : public EngineTest {
protected:
    // No test hands this to the bootstrapper; creating it under dataPath is what lets it be found.
    Ref<RavelinSettingsData> data = Resources::Create<RavelinSettingsData>(RavelinSettings::dataPath);
    Ref<Stall> stall = Spawn<Stall>();  // before there is anybody to observe it
};

TEST_F(MetaAnalyticsTest, WhatHappensOnAScreenIsTiedToItsOpening) {
    Spawn<AnalyticsBootStrapper>();
    // The count carries on from the stored value: 4 becomes 5 on this opening.
    BinaryPrefs::SetInt("Stall_module_open_count", 4);
    stall->SetOpen(true);
    stall->itemCollected.Invoke(1, 20, "Coins", 50, "Wheel");
    // A video that was not completed sends nothing, so these five calls leave four events.
    stall->onRVCompleted.Invoke(*stall, false);
    stall->onRVCompleted.Invoke(*stall, true);
    stall->SetOpen(false);

    ASSERT_THAT(Journaled(JournalKind::Analytics),
                ElementsAre("meta_rvm_open", "meta_item_collected", "meta_rv_watched", "meta_rvm_close"));
    const EventProperties::value_type id{"module_open_id", BinaryPrefs::GetInt("module_open_id")};
    EXPECT_EQ(journal[0].type, "meta");
    EXPECT_EQ(
        journal[0].properties,
        (EventProperties{{"module_name", "Stall"}, id, {"module_open_count", 5}, {"source", "MetaAnalyticsTest"}}));
    // The module name here is the one passed with the item, Wheel, not the screen that raised it.
    EXPECT_EQ(journal[1].properties, (EventProperties{{"item_name", "Coins"},
                                                      {"item_id", 1},
                                                      {"pack_id", 20},
                                                      {"item_quantity", 50},
                                                      {"module_name", "Wheel"},
                                                      id}));
    EXPECT_EQ(journal[2].properties, (EventProperties{id, {"rv_type", "GetReward"}}));
}

TEST_F(MetaAnalyticsTest, NothingIsSentForADisabledScreenOrWithTheSwitchOff) {
    Spawn<AnalyticsBootStrapper>();
    stall->SetEnabled(false);
    stall->SetOpen(true);
    stall->SetEnabled(true);
    stall->SetOpen(false);
    data->IsAnalyticsEnable = false;
    stall->SetOpen(true);
    EXPECT_THAT(Journaled(JournalKind::Analytics), ElementsAre("meta_rvm_close"));
}

TEST_F(MetaAnalyticsTest, AScreenThatWasSwitchedOffBeforeTheObserversCameIsNotObserved) {
    stall->SetEnabled(false);
    Spawn<AnalyticsBootStrapper>();
    stall->SetOpen(true);
    EXPECT_THAT(Journaled(JournalKind::Analytics), testing::IsEmpty());
    // Enabling brings the screen under observation, so the closing is sent though its opening was
    // not.
    stall->SetEnabled(true);
    stall->SetOpen(false);
    EXPECT_THAT(Journaled(JournalKind::Analytics), ElementsAre("meta_rvm_close"));
}

}  // namespace
}  // namespace Zelmor
