/*
 * Opens extra loading pages over a running level and checks when they fill, what they announce and
 * when they leave. Open builds a page with its own switches and events, and its listeners write
 * "start" and "done" into heard. ChangeActiveScene then plays the part of a finished load, and the
 * tests compare the list with the page's state.
 */
#include "content/Listen.h"
#include "content/kit/Basics.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "support/JourneyTest.h"
#include "ui/IMenuManager.h"
#include "ui/panels/UILoadingPage.h"

namespace Zelmor {
namespace {

/// A second page, on the interface of a game that is under way; the test tells it when the active scene changes.
class LoadingPageTest : public JourneyTest {
protected:
    void SetUp() override {
        Launch("--level 3");
        Do("until ready");
    }

    Ref<UILoadingPage> Open(bool isUsed) {
        // The number goes into the names of the page's resources, so no page shares a switch or an
        // event with an earlier one.
        ++opened;
        Ref<UILoadingPage> page;
        World::Author([&] { page = Build(isUsed); });
        return page;
    }

    Ref<UILoadingPage> Build(bool isUsed) {
        const auto canvas = Kit::AddNode(IMenuManager::CANVAS()->Owner(), "Tested Canvas");
        const auto object = Kit::AddNode(canvas, "Tested Page");
        const auto page = object->AddComponent<UILoadingPage>();
        page->useLogo = Resources::Create<GlobalBool>(fmt::format("Tests/useLogo {}", opened), true);
        page->useLoadingPage = Resources::Create<GlobalBool>(fmt::format("Tests/useLoadingPage {}", opened), isUsed);
        page->background = Kit::AddImage(object, "Background", nullptr, Color{1, 1, 1, 1});
        page->fillImage = Kit::AddImage(object, "Fill", nullptr, Color{1, 1, 1, 1});
        page->LOGO = Kit::AddNode(object, "Logo");
        page->onLoadingPageStartAnim = Resources::Create<TXGameEvent>(fmt::format("Tests/StartAnim {}", opened));
        page->onLoadingPageFillAmountImageDone =
            Resources::Create<TXGameEvent>(fmt::format("Tests/FillDone {}", opened));
        // The listener hangs on the canvas and not on the page, and its copy of the shared pointer
        // keeps the list alive for as long as it may be called.
        Listen(canvas, page->onLoadingPageStartAnim).Add([heard = heard] { heard->push_back("start"); });
        Listen(canvas, page->onLoadingPageFillAmountImageDone).Add([heard = heard] { heard->push_back("done"); });
        return page;
    }

    // Only the notice is sent; no scene is loaded, so the level and its interface stay in place.
    static void ChangeActiveScene() { Scenes::ActiveChanged().Invoke(3); }

    int opened = 0;
    std::shared_ptr<std::vector<std::string>> heard = std::make_shared<std::vector<std::string>>();
};

TEST_F(LoadingPageTest, AChangeInItsFirstFrameStillEndsTheFillAndHandsOverOnce) {
    // The change comes after about one frame, after a few, and after a full second, so it meets
    // the page at different stages of its fill.
    for (const char* before : {"wait 0.017", "wait 0.05", "wait 1"}) {
        SCOPED_TRACE(before);
        // The list is shared by all rounds and would otherwise still hold the last round's events.
        heard->clear();
        const Ref<UILoadingPage> page = Open(true);
        Do(before);
        ChangeActiveScene();
        Do("wait 1.1");
        EXPECT_EQ(page->fillImage->FillAmount(), 1);
        EXPECT_THAT(*heard, testing::ElementsAre("start", "done"));

        // The first change finished the fill; after the second the page is gone, and neither event
        // is repeated.
        ChangeActiveScene();
        Do("wait 0.1");
        EXPECT_FALSE(page);
        EXPECT_THAT(*heard, testing::ElementsAre("start", "done"));
    }
}

TEST_F(LoadingPageTest, WhenItIsNotUsedItLeavesAtOnceAndSaysNothing) {
    const Ref<UILoadingPage> page = Open(false);
    Do("wait 0.1");
    EXPECT_FALSE(page);
    // A change after the page has left must not wake any of its announcements.
    ChangeActiveScene();
    Do("wait 1.1");
    EXPECT_TRUE(heard->empty());
}

}  // namespace
}  // namespace Zelmor
