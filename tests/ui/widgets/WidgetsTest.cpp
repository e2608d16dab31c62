/*
 * Drives the widgets scene through its labelled buttons and checks the pieces it holds: the icon
 * bar with its stars, the rank bar, the munition panel, the new item panel, the photo and the
 * feature panel. Taps go through the scripted journey, while some tests call a widget directly to
 * reach values the buttons do not offer. Results are read from the widgets, from the visible texts
 * or from counters on their channels.
 */
#include "content/Authored.h"
#include "content/Listen.h"
#include "content/menus/MenuChannels.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Bitmap.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/storage/StoredSettings.h"
#include "framework/utilities/Layers.h"
#include "framework/utilities/SUtil.h"
#include "support/JourneyTest.h"
#include "ui/IMenuManager.h"
#include "ui/new_item/Item.h"
#include "ui/new_item/PanelNewItemUnlocked.h"
#include "ui/new_item/PanelNewItemUnlockedControllerSO.h"
#include "ui/panels/PanelMunition.h"
#include "ui/photo/CanvasPhotoPlayer.h"
#include "ui/photo/UILevelFeaturePreviewPanel.h"
#include "ui/progress/FillImageWithIcon.h"
#include "ui/progress/Progression.h"
#include "ui/progress/StarsPanel.h"

namespace Zelmor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class WidgetsTest : public JourneyTest {
protected:
    void SetUp() override {
        Launch("--scene widgets");
        Do("wait 0.1");
    }

    /// A button pressed twice in a row is reached again once its press has played.
    void Tap(const std::string& name, int times = 1) {
        for (int tap = 0; tap < times; ++tap) Do("tap " + name + "; wait 0.3");
    }
    /// Counts the raises of a channel.
    template <class Channel>
    std::shared_ptr<int> CountRaises(const Ref<Channel>& channel) {
        // Counts from this call on; earlier raises are missed. The munition panel's object merely
        // serves as a home for the listener.
        auto count = std::make_shared<int>(0);
        Listen(World::FindFirst<PanelMunition>()->Owner(), channel).Add([count] { ++*count; });
        return count;
    }
};

// One entry for each star of the bar, in the bar's order, true while it still stands.
std::vector<bool> Standing(const FillImageWithIcon& bar) {
    std::vector<bool> standing;
    for (const auto& star : bar.starParents) standing.push_back(star->IsStanding());
    return standing;
}

TEST_F(WidgetsTest, TheIconBarLosesEachStarItsFillPassesAndAWinLightsTheOthers) {
    const Ref<FillImageWithIcon> bar = World::FindFirst<FillImageWithIcon>();
    EXPECT_FALSE(bar->starsPanel->Owner().IsActiveSelf());
    EXPECT_FALSE(bar->starsPanel->IsEnabled()) << "its object and the panel itself are switched off";
    // Five steps of ten make 0.5, which only reaches the first star; the sixth makes 0.6 and
    // passes it.
    Tap("Step", 5);
    EXPECT_THAT(Standing(*bar), ElementsAre(true, true, true)) << "half way is not past the first star";
    Tap("Step");
    // Gives the star time to go down before it is read.
    Do("wait 0.5");
    EXPECT_THAT(Standing(*bar), ElementsAre(false, true, true));
    EXPECT_THAT(Texts(), Contains("6/10"));

    Tap("Win");
    Do("wait 1");
    // Two stars still stand at the win, so two of the three panel stars fill up and the third
    // stays at 0.
    std::vector<float> lit;
    for (const auto& element : bar->starsPanel->starElements) lit.push_back(element->fullYellow->FillAmount());
    EXPECT_THAT(lit, ElementsAre(1, 1, 0)) << "the first star along the bar lights the last of the panel";
    EXPECT_TRUE(bar->starsPanel->Owner().IsActiveInHierarchy());
}

TEST_F(WidgetsTest, AnIconBarTakesADecrementInWholeStepsEvenAfterItsEnd) {
    const Ref<FillImageWithIcon> bar = World::FindFirst<FillImageWithIcon>();
    const auto completions = CountRaises(bar->progressionCompletedEvent);
    // Four steps, so one is worth 0.25. Forcing 9 stops at the fourth step and completes the bar;
    // 1.9 then takes away one whole step, leaving three of four, or 0.75.
    bar->Init(3, 4);
    bar->ForceProgression(9);
    bar->DecrementProgression(1.9F);
    EXPECT_EQ(bar->fillImage->FillAmount(), 0.75F);
    // Having once completed, the bar takes no further increments even though the decrement made
    // room for one.
    bar->Increment();
    EXPECT_EQ(bar->fillImage->FillAmount(), 0.75F) << "further steps stay blocked";
    EXPECT_EQ(*completions, 1);
}

TEST_F(WidgetsTest, SixHalfStarsFillThePanelAndRaiseItsChannelOnce) {
    const Ref<StarsPanel> stars = World::FindFirst<FillImageWithIcon>()->starsPanel;
    const auto full = CountRaises(Authored<MenuChannels>().starsFull);
    // Three stars of two halves are full after six calls; the seventh must neither overfill them
    // nor raise the channel again.
    for (int half = 0; half < 7; ++half) stars->Add1HalfStar();
    EXPECT_EQ(*full, 1);
    for (const auto& element : stars->starElements) EXPECT_EQ(element->fullYellow->FillAmount(), 1);
}

TEST_F(WidgetsTest, TheRankBarShowsThePointsWithinTheRank) {
    const Ref<Progression> rank = World::FindFirst<Progression>();
    // The ranks are 1000 and then 1200 points wide, so 2200 points are exactly the start of rank
    // 3. Reaching a limit counts as the next rank with 0 points, not as a full bar.
    const struct {
        int points;
        const char* rank;
        const char* progress;
        float fill;
    } cases[] = {{500, "Rank 1", "500 / 1000", 0.5F}, {1000, "Rank 2", "0 / 1200", 0}, {2200, "Rank 3", "0 / 1400", 0}};
    for (const auto& test : cases) {
        // The previous and the current score are set alike, so the bar shows a standing total and
        // no gain.
        SUtil::SetCumulatedScore_previous(test.points);
        SUtil::SetCumulatedScore(test.points);
        rank->DOFill({});
        Do("wait 2.1");
        EXPECT_EQ(rank->textRanking->GetText(), test.rank);
        EXPECT_EQ(rank->textRankingProgression->GetText(), test.progress);
        EXPECT_FLOAT_EQ(rank->fillImage->FillAmount(), test.fill) << test.points;
    }
    // Cleared first, so that the text expected below comes from the press and not from the last
    // case.
    SUtil::SetCumulatedScore(0);
    Tap("Points");
    Do("wait 2");
    EXPECT_THAT(Texts(), Contains("500 / 1000"));
}

TEST_F(WidgetsTest, ShotsGoLeftmostFirstAndTheLastRaisesEmptyOnce) {
    const Ref<PanelMunition> panel = World::FindFirst<PanelMunition>();
    const auto empty = CountRaises(Authored<MenuChannels>().munitionEmpty);
    // Spells out the pool in child order, with a dash for a shell that is switched off.
    const auto shown = [&panel] {
        std::vector<std::string> names;
        for (const auto& shell : panel->Owner().Children()) names.emplace_back(shell->IsActiveSelf() ? "shell" : "-");
        return names;
    };
    panel->Init(3);
    EXPECT_EQ(shown().size(), 20U) << "the whole pool is made up front";
    Tap("Shoot");
    const std::vector<std::string> afterOne = shown();
    // The first of three shells is spent; the fourth entry was never loaded, as the pool is larger
    // than the load.
    EXPECT_THAT(std::vector(afterOne.begin(), afterOne.begin() + 4), ElementsAre("-", "shell", "shell", "-"));
    // Two shells are left for three shots: the second shot raises the channel, and the third has
    // nothing to fire and stays silent.
    Tap("Shoot", 3);
    EXPECT_EQ(*empty, 1);
    EXPECT_FALSE(panel->canUseMunition());

    // Loading none leaves nothing to shoot but is not a shot, so the count of raises is still 1
    // further down.
    panel->Init(0);
    EXPECT_FALSE(panel->canUseMunition());
    // Asks for 25 from a pool of 20: the whole pool is shown and no shells are added.
    panel->Init(25);
    EXPECT_THAT(shown(), Not(Contains("-"))) << "no more than the pool";
    EXPECT_EQ(*empty, 1);

    // This scene has no interface root to reach the panel through.
    IMenuManager::InitMunitionPanel(2);
    IMenuManager::UseOneMunition();
    // One of two shells would be left if the calls had reached the panel; without the interface
    // root the answer is no.
    EXPECT_FALSE(IMenuManager::CanUseMunition());
}

TEST_F(WidgetsTest, EachNewItemIsCelebratedOnceForGoodAndItsPreviewStaysStill) {
    Tap("New item");
    EXPECT_THAT(Texts(), Contains("TOY BLOCK UNLOCKED!"));
    const Ref<SceneObject> preview = World::FindFirst<PanelNewItemUnlocked>()->objectToShowParent->Children().at(0);
    // The shown copy is drawn on the interface layer and stripped of its body, with its collider
    // off, so physics has no hold on it.
    EXPECT_EQ(preview->Layer(), Layers::UI);
    EXPECT_FALSE(preview->GetComponent<Rigidbody>());
    EXPECT_FALSE(preview->GetComponent<Collider>()->IsEnabled());
    const Vector3 place = preview->Position();
    Do("wait 1");
    EXPECT_EQ(preview->Position(), place);

    Tap("Close");
    // The reference turns false once its object is destroyed, so closing must remove the copy and
    // not just hide it.
    EXPECT_FALSE(preview);
    EXPECT_THAT(Texts(), Not(Contains("TOY BLOCK UNLOCKED!")));
    Tap("New item");
    EXPECT_THAT(Texts(), Contains("BEACH BALL UNLOCKED!"));

    // A new launch must not start the items over: the two already celebrated stay recorded, so the
    // third one comes up.
    Launch("--scene widgets");
    Do("wait 0.1");
    Tap("New item");
    EXPECT_THAT(Texts(), Contains("LUCKY PILLAR UNLOCKED!"));
}

TEST_F(WidgetsTest, AnItemWithNothingToShowStopsTheSearch) {
    const Ref<Internal::Item> blank =
        World::FindFirst<Internal::Item>()->Owner().CreateChild("BLANK")->AddComponent<Internal::Item>();
    // The order matters: the item without content comes first and a showable one after it, so the
    // second would appear if the search went on.
    PanelNewItemUnlockedControllerSO::instance->Show({blank, World::FindFirst<Internal::Item>()});
    Do("wait 0.1");
    EXPECT_THAT(Texts(), Not(Contains("TOY BLOCK UNLOCKED!")));
    EXPECT_EQ(StoredSettings::GetString("GlobalPlayerPrefsLIST<STRING>_NewItemsShown"), "");
}

TEST_F(WidgetsTest, ThePhotoStandsInForTheToyAndTheFeaturePanelLetsTapsThrough) {
    const Ref<CanvasPhotoPlayer> photo = World::FindFirst<CanvasPhotoPlayer>();
    const Ref<Renderer> toy = photo->_renderersToHide.at(0);
    Tap("Photo");
    EXPECT_FALSE(toy->IsEnabled());
    EXPECT_TRUE(photo->canvas->IsActiveSelf());
    Tap("Photo");
    EXPECT_TRUE(toy->IsEnabled());
    // Switched off by hand, not by the photo, so the check proves that hiding does not depend on
    // the renderer's state before.
    toy->SetEnabled(false);
    photo->ChangePhotoAndHide3dRenderer(Texture::Create(Bitmap({4, 4}, kWhite)));
    photo->HidePhoto();
    EXPECT_TRUE(toy->IsEnabled()) << "hiding the photo shows every listed renderer";

    // Inactive objects are searched too, so the panel can be found before its button has opened
    // it.
    const Ref<UILevelFeaturePreviewPanel> feature =
        World::FindObject("Screen")->GetComponentInChildren<UILevelFeaturePreviewPanel>(Search::IncludeInactive);
    Tap("Feature");
    EXPECT_THAT(Texts(), Contains("NEW FEATURE"));
    const Ref<SceneObject> card = feature->nextFeature->Owner().Parent();
    // Lays the card right over the Step button, so the next tap lands on both.
    card->SetPosition(World::FindObject("Step")->Position());
    Tap("Step");
    EXPECT_THAT(Texts(), Contains("1/10")) << "a tap on the panel reaches the button under it";
    // Put there by the test as the shown object of the later feature; closing the panel must empty
    // that parent.
    const Ref<SceneObject> placed = SceneObject::Create("Placed", feature->laterFeature->objectToShowParent);
    Tap("Feature");
    EXPECT_FALSE(placed);
    EXPECT_THAT(Texts(), Not(Contains("NEW FEATURE")));
}

}  // namespace
}  // namespace Zelmor
