/*
 * Runs the instruction container alone, without a level, and steps time by hand. It checks how
 * showing, hiding and the race's start act on its fade, and how its texts rotate.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/scene/Resources.h"
#include "support/EngineTest.h"
#include "ui/tutorials/UITutoContainer.h"

namespace Zelmor {
namespace {

class UITutoContainerTest : public EngineTest {
protected:
    UITutoContainerTest() {
        // The callback hands the container its shared values and parts while it is being spawned.
        tuto = Spawn<UITutoContainer>([](UITutoContainer& it) {
            it.showTuto = Resources::Create<GlobalBool>("Show Tuto", true);
            it.useButtonToStart = Resources::Create<GlobalBool>("Use Button To Start", false);
            it.tutoTexts = Resources::Create<GlobalListString>("Texts", std::vector<std::string>{"a", "b", "c"});
            it.canvasGroup = it.Owner().AddComponent<CanvasGroup>();
            it.text = it.Owner().AddComponent<Text>();
            it.imageBack = SceneObject::Create("Plate", it.Owner())->AddComponent<Image>();
        });
    }

    // Alpha must be exactly 1, so a fade under way does not count as shown.
    bool IsShown() const { return tuto->Owner().IsActiveSelf() && tuto->canvasGroup->alpha == 1; }

    Ref<UITutoContainer> tuto;
};

TEST_F(UITutoContainerTest, ItCanBeDismissedOnlyOnceItCouldHaveBeenRead) {
    tuto->Show();
    RunSeconds(1.9F);
    // Too early at 1.9 seconds, so it is ignored; the second call comes at 3.0.
    tuto->Hide();
    RunSeconds(1.1F);
    EXPECT_TRUE(IsShown());

    tuto->Hide();
    RunSeconds(1.1F);
    EXPECT_FALSE(tuto->Owner().IsActiveSelf());
}

TEST_F(UITutoContainerTest, TheRacesStartLetsAFadingInstructionGo) {
    tuto->Show();
    RunSeconds(2.1F);
    tuto->Hide();
    RunSeconds(0.3F);
    // The fade is 0.3 seconds old; the start must not bring the instruction back.
    tuto->GameHasStarted(true);
    RunSeconds(0.8F);
    EXPECT_FALSE(tuto->Owner().IsActiveSelf());
}

TEST_F(UITutoContainerTest, TheRacesStartShowsAnInstructionInFull) {
    tuto->Show();
    // Stands for an unfinished fade in, which the start completes at once.
    tuto->canvasGroup->alpha = 0.4F;
    tuto->GameHasStarted(false);
    EXPECT_TRUE(IsShown());
}

TEST_F(UITutoContainerTest, EachShowingTakesTheNextText) {
    std::string shown;
    for (int showing = 0; showing < 4; ++showing) {
        // Switching on takes the next text, wrapping after c.
        tuto->Owner().SetActive(false);
        tuto->Owner().SetActive(true);
        shown += tuto->text->GetText();
    }
    EXPECT_EQ(shown, "bcab") << "The first was taken at creation";
}

}  // namespace
}  // namespace Zelmor
