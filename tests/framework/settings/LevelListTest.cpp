/*
 * Builds small level lists and palettes in memory and checks which level or colour a level number
 * gets. Build fills the list and then has it work out its order, and Played reads that order back
 * as names such as T1, N1 and B1. The interval object is shared: it spaces the bonus levels in
 * some tests and the palette changes in others.
 */
#include "engine/render/Material.h"
#include "engine/scene/Resources.h"
#include "framework/settings/IColorManager.h"
#include "framework/settings/LevelManagerInterface.h"
#include "support/EngineTest.h"

namespace Zelmor {
namespace {

class LevelListTest : public EngineTest {
protected:
    void Build(int tutorials, int normal, int bonus, int frequency) {
        list->BONUS_LEVEL = list->TUTO_LEVEL = isOn;
        list->levelBonusFrequency = every;
        every->value = frequency;
        list->_tutoLevels = Levels('T', tutorials);
        list->_levels = Levels('N', normal);
        list->_bonusLevels = Levels('B', bonus);
        list->INIT_LEVEL_MANAGER("");
    }

    static LevelManagerInterface::LevelList Levels(char kind, int count) {
        LevelManagerInterface::LevelList levels;
        for (int number = 1; number <= count; ++number) {
            levels.push_back(
                SceneObject::CreateTemplate(kind + std::to_string(number))->AddComponent<LevelInterface>());
        }
        return levels;
    }

    // Levels are numbered from 1 and both ends are included.
    std::string Played(int from, int to) const {
        std::string names;
        for (int level = from; level <= to; ++level)
            names += (level > from ? " " : "") + list->GetLevel(level)->Owner().name;
        return names;
    }

    Ref<LevelManagerInterface> list = Resources::Create<LevelManagerInterface>("list");
    Ref<GlobalBool> isOn = Resources::Create<GlobalBool>("on", true);
    Ref<GlobalInt> every = Resources::Create<GlobalInt>("every");
};

TEST_F(LevelListTest, TutorialsComeFirstAndBonusLevelsAtTheirInterval) {
    struct Case {
        int tutorials, normal, bonus, frequency;
        const char* order;
    };
    // With an interval of 5 the bonus levels take places 5, 10 and 15, tutorials included in the
    // count. With an interval of 1 they take every other place from the first, and B1 returns
    // after B2. Without bonus levels, or with an interval of 0, normal levels fill those places
    // and start over at N1.
    for (const Case& c :
         {Case{2, 10, 3, 5, "T1 T2 N1 N2 B1 N3 N4 N5 N6 B2 N7 N8 N9 N10 B3"}, Case{1, 2, 2, 1, "B1 T1 B2 N1 B1 N2 B2"},
          Case{1, 3, 0, 5, "T1 N1 N2 N3 N1"}, Case{0, 3, 2, 0, "N1 N2 N3 N1 N2"}}) {
        Build(c.tutorials, c.normal, c.bonus, c.frequency);
        EXPECT_EQ(Played(1, list->totalRealLevel), c.order);
    }
}

TEST_F(LevelListTest, PastItsEndTheOrderWrapsRoundWithoutTheTutorials) {
    Build(2, 10, 3, 5);
    EXPECT_EQ(Played(16, 20), "N1 N2 N3 N4 B1");
    EXPECT_TRUE(list->lastLevelPlayed->isBonusLevel);
}

TEST_F(LevelListTest, ARunOfLevelsSharesAPalette) {
    const auto colors = Resources::Create<IColorManager>("colors");
    colors->changeColorFrequency = every;
    for (const float red : {0.0F, 1.0F})
        colors->levelColors.emplace_back().stringColorDictionary["fog"] = {red, 0, 0, 1};
    const MaterialPtr fog = Material::Lit();
    colors->dicoKeyMat["fog"] = {{fog}};
    // Two palettes alternate in runs: at an interval of 5, level 5 still has palette 0, level 6
    // has 1 and level 11 is back at 0. Here -1 acts like 1, and 0 keeps the first palette. Red
    // equals the palette's index, so it tells which one was applied.
    for (const auto& [frequency, level, palette] :
         {std::tuple{5, 5, 0}, {5, 6, 1}, {5, 11, 0}, {1, 2, 1}, {-1, 2, 1}, {0, 2, 0}}) {
        every->value = frequency;
        colors->SetColors(level);
        EXPECT_EQ(fog->color.r, palette) << "level " << level << " at " << frequency;
    }
}

TEST_F(LevelListTest, APaletteRecoloursOnlyTheKeysThatItHolds) {
    const auto colors = Resources::Create<IColorManager>("colors");
    colors->changeColorFrequency = every;
    EXPECT_FALSE(colors->ContainsColor(0, "fog"));
    colors->levelColors.emplace_back().stringColorDictionary["fog"] = kBlack;
    const MaterialPtr fog = Material::Lit();
    const MaterialPtr sky = Material::Lit();
    sky->color = kWhite;
    colors->dicoKeyMat = {{"fog", {{fog}}}, {"sky1", {{sky}}}};
    colors->SetColors(3);
    EXPECT_EQ(fog->color, kBlack);
    EXPECT_EQ(sky->color, kWhite);
    EXPECT_TRUE(colors->ContainsColor(7, "fog"));
}

}  // namespace
}  // namespace Zelmor
