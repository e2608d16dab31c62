/*
 * Checks three ways of reaching or keeping shared data: a component looked up in the scene, an
 * asset that INIT() makes current, and a map rebuilt from two parallel lists. The scene lookup
 * keeps what it found until that object is destroyed, then searches again.
 */
#include "engine/scene/Resources.h"
#include "framework/components/SerializedDictionary.h"
#include "framework/components/SingletonBehaviour.h"
#include "framework/settings/SOSingleton.h"
#include "support/EngineTest.h"

namespace Zelmor {
namespace {

class Manager : public SingletonBehaviour<Manager> {};
class Tuning : public SOSingleton<Tuning> {};
using SingletonTest = EngineTest;

TEST_F(SingletonTest, ASceneSingletonIsFoundNeverMadeAndFoundAgainOnceDestroyed) {
    EXPECT_FALSE(Manager::Instance());
    EXPECT_THAT(World::FindAll<Manager>(), testing::IsEmpty());

    const std::vector<Ref<Manager>> both{Spawn<Manager>(), Spawn<Manager>()};
    const ExpectedLog warning("There is more than one manager of this type in this scene : ");
    const Ref<Manager> found = Manager::Instance();
    // Which of the two is found is left open, so either is accepted here and the survivor is
    // worked out below.
    EXPECT_THAT(both, testing::Contains(found));
    EXPECT_EQ(Manager::Instance(), found);
    EXPECT_EQ(warning.Count(), 1) << "Only a search warns";

    DestroyImmediate(found->Owner());
    EXPECT_EQ(Manager::Instance(), both[0] == found ? both[1] : both[0]);
}

TEST_F(SingletonTest, ASettingsSingletonIsTheAssetInstalledLast) {
    EXPECT_FALSE(Tuning::instance);
    const auto first = Resources::Create<Tuning>("first");
    const auto last = Resources::Create<Tuning>("last");
    first->INIT();
    last->INIT();
    EXPECT_EQ(Tuning::instance, last);
}

TEST_F(SingletonTest, ADictionaryComesBackFromItsListsAsFarAsBothReach) {
    SerializedDictionary<std::string, int> dictionary{{"a", 1}, {"b", 2}};
    dictionary.OnBeforeSerialize();
    EXPECT_THAT(dictionary.keyData, testing::ElementsAre("a", "b"));
    dictionary.keyData = {"x", "y", "x"};
    // The third key has no value and is dropped. Loading replaces a and b but leaves both lists as
    // they are, so the value pushed next pairs with the second x and overwrites 1 with 3.
    dictionary.valueData = {1, 2};
    dictionary.OnAfterDeserialize();
    EXPECT_EQ(dictionary, (std::map<std::string, int>{{"x", 1}, {"y", 2}}));
    dictionary.valueData.push_back(3);
    dictionary.OnAfterDeserialize();
    EXPECT_EQ(dictionary.at("x"), 3) << "A later duplicate key wins";
}

}  // namespace
}  // namespace Zelmor
