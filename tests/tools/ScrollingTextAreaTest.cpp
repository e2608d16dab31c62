#include "engine/canvas/RectTransform.h"
#include "support/EngineTest.h"
#include "tools/ScrollingTextArea.h"

namespace Zelmor {
namespace {

class ScrollingTextAreaTest : public EngineTest {
protected:
    static Ref<ScrollingTextArea> AddLog() {
        return Spawn<ScrollingTextArea>([](ScrollingTextArea& log) {
            log.height = 300;
            log.xPadding = 20;
            log.yPadding = 40;
        });
    }

    static RectTransform& Part(const Ref<ScrollingTextArea>& log, std::string_view name) {
        return RectTransform::Of(*log->Owner().Find(name));
    }
};

TEST_F(ScrollingTextAreaTest, ALongLineStaysWholeAndScrollsSidewaysOnBarsSizedByTheScreensWidth) {
    for (const Size& screen : {Size(540, 960), Size(960, 540)}) {
        settings.screenSize = screen;
        Restart();
        const Ref<ScrollingTextArea> log = AddLog();
        RunFrames(1);
        log->Append("short", true);
        RunFrames(1);
        EXPECT_FALSE(Part(log, "Horizontal Scrollbar").Owner().IsActiveSelf()) << "a line that fits needs no bar";

        log->Append(std::string(120, 'w') + " the end", true);
        RunFrames(1);
        const RectTransform& area = Part(log, "Area");
        const RectTransform& line = Part(log, "Log");
        EXPECT_LT(line.Height(), 3 * 28) << "two entries on two lines: the long one is not broken";
        EXPECT_GT(line.Width(), area.Width());
        EXPECT_FLOAT_EQ(Part(log, "Vertical Scrollbar").Width(), 0.05F * static_cast<float>(screen.x));
        EXPECT_TRUE(Part(log, "Horizontal Scrollbar").Owner().IsActiveSelf());
        EXPECT_FLOAT_EQ(Part(log, "Horizontal Scrollbar").Height(), 0.035F * static_cast<float>(screen.x));
        EXPECT_EQ(log->scrollPosition.x, 0);

        log->scrollPosition.x = kInfinity;
        RunFrames(1);
        const Rect shown = line.RectIn(area.Owner());
        EXPECT_GT(log->scrollPosition.x, 0);
        EXPECT_LT(shown.max.x, area.LocalRect().max.x - Part(log, "Vertical Scrollbar").Width())
            << "the line's end comes out from under the bar";
        EXPECT_GT(shown.max.x, area.LocalRect().max.x - Part(log, "Vertical Scrollbar").Width() - 2 * 10);
    }
}

}  // namespace
}  // namespace Zelmor
