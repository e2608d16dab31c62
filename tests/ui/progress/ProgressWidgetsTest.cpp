/*
 * Checks four progress displays against a game held before its race: a fill bar, a grid of step
 * cells, the row of steps to a bonus and the race bar. The bar and the grid are built anew under a
 * node of their own, with a completion channel that a shared counter listens to. The other two are
 * taken from the launched interface and fed through shared values, after which their refresh
 * method is called by hand.
 */
#include "content/Listen.h"
#include "content/kit/Basics.h"
#include "content/menus/ProgressWidgets.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "framework/values/CurrentLevel.h"
#include "support/JourneyTest.h"
#include "ui/IMenuManager.h"
#include "ui/progress/FillImage.h"
#include "ui/progress/UIGridManager.h"
#include "ui/progress/UIRaceProgressionManager.h"
#include "ui/progress/UiGridStepToBonus.h"
#include "ui/settings/ProgressSettings.h"

namespace Zelmor {
namespace {

using testing::ElementsAre;

/// A fresh widget on the interface of a game that waits for its race, with a channel of its own for its end.
class ProgressWidgetsTest : public JourneyTest {
protected:
    void SetUp() override {
        Launch("--level 12");
        Do("until ready");
    }

    // Takes the function that adds the widget, so one path serves both kinds. Channel and listener
    // are attached within the same authoring step, before the wait lets the widget start; the
    // caller still has to call Init.
    template <class Widget>
    Ref<Widget> Build(Ref<Widget> (*add)(Kit::Parent)) {
        Ref<Widget> widget;
        World::Author([&] {
            const auto parent = Kit::AddNode(IMenuManager::CANVAS()->Owner(), "Tested");
            widget = add(parent);
            // The running number gives each widget built in one test a channel name of its own.
            widget->progressionCompletedEvent =
                Resources::Create<TXGameEvent>(fmt::format("Tests/Completed {}", ++built));
            // The listener holds its own share of the counter, so the count stays valid as long as
            // the listener does.
            Listen(parent, widget->progressionCompletedEvent).Add([count = completions] { ++*count; });
        });
        Do("wait 0.05");  // past its start
        return widget;
    }

    std::shared_ptr<int> completions = std::make_shared<int>(0);
    int built = 0;
};

TEST_F(ProgressWidgetsTest, ABarFillsToItsTargetAndCompletesOnce) {
    const struct {
        const char* name;
        std::function<void(FillBar&)> play;
        float fill;
        int completions;
    } cases[] = {
        {"three quarters",
         [](FillBar& bar) {
             // Three quarters stay below 1, so no completion is due.
             for (int i = 0; i < 3; ++i) bar.Increment(0.25F);
         },
         0.75F, 0},
        {"four quarters and more",
         [](FillBar& bar) {
             // Six quarters would make 1.5; the fill stops at 1, and the two steps past the fourth
             // must not raise completion again.
             for (int i = 0; i < 6; ++i) bar.Increment(0.25F);
         },
         1, 1},
        {"below empty",
         [](FillBar& bar) {
             bar.Increment(0.25F);
             // 0.25 less 2 would be -1.75; the fill stops at 0.
             bar.DecrementProgression(2);
         },
         0, 0},
        {"forced whole step", [](FillBar& bar) { bar.ForceProgression(1); }, 1, 1},
        {"the race's forced most", [](FillBar& bar) { bar.ForceProgression(0.999F); }, 0.999F, 0},
        {"one step of one", [](FillBar& bar) { bar.Increment(); }, 1, 1},
        {"a step of none",
         [](FillBar& bar) {
             // Replaces the Init of the loop below with a total of none, for which a step has no
             // share to add: the fill stays 0 and nothing completes.
             bar.Init(12, 0);
             bar.Increment();
         },
         0, 0},
        {"won, then pushed",
         [](FillBar& bar) {
             // The flag is set explicitly in both winning cases, so neither depends on the other's
             // order. After the win the second half is refused, which leaves 0.5 and not 1.
             bar.forceFillImageProgressionToOneWhenSuccess->value = false;
             bar.Increment(0.5F);
             bar.OnLevelCompleted(12, true, 0);
             bar.Increment(0.5F);
         },
         0.5F, 0},
        {"won, filled",
         [](FillBar& bar) {
             // The win lifts the fill from 0.5 to 1, yet this does not count as a completion.
             bar.forceFillImageProgressionToOneWhenSuccess->value = true;
             bar.Increment(0.5F);
             bar.OnLevelCompleted(12, true, 0);
         },
         1, 0},
        {"lost, then pushed",
         [](FillBar& bar) {
             // Unlike a win, a loss does not block the bar: the later step still fills and
             // completes it.
             bar.OnLevelCompleted(12, false, 0);
             bar.Increment(1.0F);
         },
         1, 1},
    };
    // The end results must be the same with and without tweens; the two seconds below give a
    // tweened fill time to arrive.
    for (const bool tweened : {false, true}) {
        ProgressBarSettings::instance->useTweenToAnimProgressionBar = tweened;
        for (const auto& each : cases) {
            SCOPED_TRACE(fmt::format("{}{}", each.name, tweened ? ", tweened" : ""));
            *completions = 0;
            const Ref<FillImage> bar = Build(&AddPlainBar);
            bar->Init(12, 1);
            each.play(*bar);
            Do("wait 2");
            EXPECT_NEAR(bar->fillImage->FillAmount(), each.fill, 1e-4F);
            EXPECT_EQ(*completions, each.completions);
            // Takes the node above the bar away too, so bars do not pile up on the interface from
            // case to case.
            Destroy(bar->Owner().Parent());
        }
    }
}

TEST_F(ProgressWidgetsTest, AGridUnlocksACellAStepAndCompletesWhenAllAre) {
    const Ref<UIGridManager> grid = Build(&AddStepGrid);
    grid->Init(12, 3);
    // Lists active cells only, so its length also proves how many cells Init switched on: three
    // for three steps.
    const auto unlocked = [&] {
        std::vector<bool> cells;
        for (const auto& cell : grid->gridProgressionElements) {
            if (cell->Owner().IsActiveSelf()) cells.push_back(cell->state == GridProgressionElement::STATE::ACTIVATED);
        }
        return cells;
    };
    const auto stars = [&] {
        std::vector<bool> shown;
        shown.reserve(3);
        for (int i = 0; i < 3; ++i)
            shown.push_back(grid->gridProgressionElements[i]->imageStar->Owner().IsActiveSelf());
        return shown;
    };

    // The argument decides the star: both calls unlock a cell, but only the first shows one.
    grid->Increment(true);
    grid->Increment(false);
    Do("wait 1");
    EXPECT_THAT(unlocked(), ElementsAre(true, true, false));
    EXPECT_THAT(stars(), ElementsAre(true, false, false));
    EXPECT_EQ(*completions, 0);

    // The first of these unlocks the third and last cell and completes the grid; the second finds
    // no cell left and must not complete it again.
    grid->Increment(true);
    grid->Increment(true);
    EXPECT_THAT(unlocked(), ElementsAre(true, true, true));
    EXPECT_EQ(*completions, 1);

    grid->Init(12, 0);
    grid->Increment(true);
    EXPECT_EQ(*completions, 1) << "a level of no steps";

    // Called ahead of the steps below, whose three events are to be counted without those of the
    // earlier increments.
    Events("progression");
    grid->Init(12, 3);
    grid->ForceProgression(2);
    grid->ForceProgression(0);
    // Taking two from an already empty grid leaves it at none.
    grid->DecrementProgression(2);
    EXPECT_THAT(unlocked(), ElementsAre(false, false, false));
    std::vector<std::string> steps;
    for (const Json& event : Events("progression", "undefined")) steps.push_back(event["props"]["level"]);
    ASSERT_EQ(steps.size(), 3);
    // Level and step are each padded to five digits, and the events keep the order of the calls.
    EXPECT_EQ(steps[0], "00012_step00002");
    EXPECT_EQ(steps[1], "00012_step00000");
    EXPECT_EQ(*completions, 1);
}

TEST_F(ProgressWidgetsTest, TheStepsToTheBonusTickThePassedLevelsAndMarkTheNext) {
    const Ref<UiGridStepToBonus> row = World::FindFirst<UiGridStepToBonus>();
    ASSERT_TRUE(row);
    // The expected marks below are written for a cycle of five levels with one dot for each.
    ASSERT_EQ(row->totalSteps->value, 5);
    ASSERT_EQ(Count(row->list), 5);
    // Writes the row as text: H for the current level, v for a passed one, a point for the rest,
    // and a plus after a dot that is enlarged. H wins if both icons are on.
    const auto marks = [&] {
        std::string seen;
        for (const auto& dot : row->list) {
            const bool isBig = dot->Owner().LocalScale().x > 1;
            seen += dot->iconCurrentPosition->Owner().IsActiveSelf()  ? 'H'
                    : dot->iconValidatedLevel->Owner().IsActiveSelf() ? 'v'
                                                                      : '.';
            if (isBig) seen += '+';
        }
        return seen;
    };
    const struct {
        int level;
        const char* marks;
        bool showsLevel;
    } cases[] = {{3, "vvH+..", true}, {5, ".....+", false}, {6, "H+....", true}, {14, "vvvH+.", true}};
    // Level 14 is two cycles of five and four more, so the fourth dot is current after three
    // ticks. Level 5 ends its cycle: no dot is ticked or current, the fifth is enlarged and the
    // level text is hidden.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.level);
        CurrentLevel::instance->SetCurrentLevel(each.level);
        row->Setup();
        EXPECT_EQ(marks(), each.marks);
        EXPECT_EQ(row->textLevel->Owner().IsActiveSelf(), each.showsLevel);
    }

    // With a total of 0 there is no place in the cycle to work out, so the marks of level 14 from
    // the last case must remain although the level is now 3.
    row->totalSteps->value = 0;
    CurrentLevel::instance->SetCurrentLevel(3);
    row->Setup();
    EXPECT_EQ(marks(), "vvvH+.") << "a cycle of no levels changes nothing";
    row->totalSteps->value = 5;
}

TEST_F(ProgressWidgetsTest, TheRaceBarGivesThePlayerTheLeadBackOnlyBeyondItsDeadZone) {
    const Ref<UIRaceProgressionManager> race = World::FindFirst<UIRaceProgressionManager>();
    ASSERT_TRUE(race);
    std::vector<int> ranks;
    Listen(race->Owner(), race->OnPlayerRankChanged).Add([&ranks](int rank) { ranks.push_back(rank); });
    // Converts leads in interface units to shares of the track, as the shared progress values run
    // from 0 to 1.
    const float unitsPerTrack = race->refPos1->LocalPosition().x - race->refPos0->LocalPosition().x;
    // On a track longer than 100 units, a lead of 10 is less than 0.1, so the placements around
    // 0.5 stay within the track.
    ASSERT_GT(unitsPerTrack, 100);

    race->totalOpponentRacerCount->value = 1;
    // Must follow the opponent count and precede the placements, which write to the first entry of
    // the list with a checked access.
    race->InitRacer();
    std::vector<float>& opponents = race->_progressionPourcentChallengers->value;
    const auto place = [&](float player, float opponentAhead) {
        race->_progressionPourcentPlayer->value = player;
        opponents.at(0) = player + opponentAhead / unitsPerTrack;
        race->SetUIPosition();
    };
    place(0.5F, -10);
    place(0.5F, 3);
    EXPECT_THAT(ranks, ElementsAre()) << "the first placement and a small lead are no change";
    // Coming from the lead, 3 units behind changed nothing, but 6 cost the player the first rank.
    // The three placements together give one change to 2 and one back to 1.
    place(0.5F, 6);
    place(0.5F, 3);
    place(0.5F, 0);
    EXPECT_THAT(ranks, ElementsAre(2, 1));

    // Progress past the end is cut to 1 in the shared values themselves, and the player's marker
    // stops at the second reference point.
    place(1.5F, 0);
    EXPECT_EQ(race->_progressionPourcentPlayer->value, 1);
    EXPECT_EQ(opponents[0], 1);
    EXPECT_NEAR(race->_progressionPlayer->Owner().LocalPosition().x, race->refPos1->LocalPosition().x, 1e-3F);

    // Five more opponents than there are markers, so indexing markers by opponent would run past
    // their end.
    race->totalOpponentRacerCount->value = Count(race->_progressionChallengers) + 5;
    race->InitRacer();
    race->SetUIPosition();
    EXPECT_THAT(ranks, ElementsAre(2, 1)) << "opponents beyond the markers are not shown, and break nothing";
}

}  // namespace
}  // namespace Zelmor
