/*
 * Checks the vertices, colours and runs that a canvas hands to the renderer, and how labels turn
 * their text into glyphs. Draw collects the layers afresh at each call, so a change to a component
 * shows without running a frame. DrawnBox maps the vertices of the first layer back into canvas
 * units, which lets sizes be compared with the anchors.
 */
#include "CanvasTest.h"
#include "engine/canvas/text/Emoji.h"
#include "engine/core/Bounds.h"

namespace Zelmor {
namespace {

class DrawingTest : public CanvasTest {
protected:
    /// Around everything that is drawn.
    Rect DrawnBox() const {
        Bounds box;
        // at(0) throws when nothing is drawn, so an empty canvas fails the test instead of giving
        // an empty box.
        for (const DrawVertex& vertex : Draw().at(0).list->Vertices())
            box.Include(root->InverseTransformPoint(vertex.position));
        return {box.min, box.max};
    }
};

using TextTest = DrawingTest;

TEST_F(DrawingTest, AlphaMultipliesDownTheGroups) {
    const auto outer = Kit::AddGroup(root, "Outer");
    const auto inner = Kit::AddGroup(outer->Owner(), "Inner");
    Kit::AddImage(inner->Owner(), "Image", nullptr, kWhite.WithAlpha(0.8F));
    outer->alpha = inner->alpha = 0.5F;
    // 0.8 * 0.5 * 0.5 = 0.2, and 0.2 * 255 = 51. Without the outer group it is 0.8 * 0.5 = 0.4,
    // which gives 102 below.
    EXPECT_EQ(Draw().at(0).list->Vertices().at(0).color.a, 51);
    outer->alpha = 0;
    // A fully transparent group leaves no layer at all, not merely invisible vertices.
    EXPECT_TRUE(Draw().empty());
    inner->ignoreParentGroups = true;
    EXPECT_EQ(Draw().at(0).list->Vertices().at(0).color.a, 102);
}

TEST_F(DrawingTest, AFillCutsASlicedSpriteOrAWedgeOut) {
    const auto image = Kit::AddImage(root, "Image", Kit::Shapes().rounded, kWhite, Anchor().Sized(400, 200));
    image->SetFillAmount(0.25F);
    image->fillMethod = FillMethod::Horizontal;
    // A quarter of the width of 400 is 100, so the fill runs from -200 to -100. The radial quarter
    // is the top right one, from the centre to the corner.
    EXPECT_THAT(DrawnBox().min, IsAt(-200, -100));
    EXPECT_THAT(DrawnBox().max, IsAt(-100, 100));
    image->fillMethod = FillMethod::Radial;
    EXPECT_THAT(DrawnBox().min, IsAt(0, 0));
    EXPECT_THAT(DrawnBox().max, IsAt(200, 100));
}

TEST_F(DrawingTest, ButtonsShareDrawCallsUnlessOneCoversAnother) {
    for (const float y : {-400.0F, 0.0F, 400.0F}) Kit::AddVideoButton(root, "Button", "GO", Anchor::Center(0, y));
    EXPECT_EQ(Draw().at(0).list->Runs().size(), 2);
    // The card lies over the middle button and has to be drawn after it, which costs one more run.
    Kit::AddCard(root, "Cover", Anchor().Sized(300));
    EXPECT_EQ(Draw().at(0).list->Runs().size(), 3);
}

TEST_F(TextTest, UpperCasingAndTags) {
    const auto label = Kit::AddLabel(root, "Label", {});
    label->style.upperCase = true;
    // Casing goes beyond ASCII: ß grows to SS, and scripts without case stay as they are. Complete
    // sprite and colour tags vanish, even for an unknown sprite, while unknown or unfinished ones
    // remain as text. A truncated or overlong UTF-8 sequence becomes one replacement character.
    const std::pair<const char*, const char*> cases[] = {
        {"réessayer, straße", "RÉESSAYER, STRASSE"},
        {"łódź ışık привет ώρας 한か", "ŁÓDŹ IŞIK ПРИВЕТ ΏΡΑΣ 한か"},
        {"<sprite name=\"CoinUI\">5 <color=#ff0000>red</color><sprite name=\"none\">", "5 RED"},
        {"a <b> <3 <color=#12>", "A <B> <3 <COLOR=#12>"},
        {"cut \xE2\x82 \xC0\xAF", "CUT \uFFFD \uFFFD"},
    };
    for (const auto& [text, shown] : cases) {
        label->SetText(text);
        EXPECT_EQ(label->PlainText(), shown);
    }
}

TEST_F(TextTest, EachScriptFindsItsFontAndAFlagIsOnePicture) {
    const auto label = Kit::AddLabel(root, "Label", {.size = 100, .color = Theme::kInk});
    for (const char* text : {"사다리", "はしご", "木梯子"}) {
        label->SetText(text);
        // Each of the three characters is about as wide as the font size.
        EXPECT_NEAR(label->PreferredSize().x, 300, 20) << text;
    }
    label->SetText(FlagEmoji("fr") + FlagEmoji("JP"));
    // One quad of four vertices for each flag, although its emoji consists of two code points.
    EXPECT_EQ(Draw().at(0).list->Vertices().size(), 2 * 4);
    EXPECT_EQ(FlagEmoji("f1"), "");
}

TEST_F(TextTest, LongTextsWrapAndShrinkIntoTheirRectangle) {
    const auto label = Kit::AddLabel(root, "Label", {.anchor = Anchor().Sized(400, 200), .size = 80});
    for (const bool wraps : {false, true}) {
        for (const char* text :
             {"Stack planks into a ladder and climb", "板を集めて、はしごを作って登ろう。", "Unaussprechlichkeiten"}) {
            label->SetText(text);
            label->style.wrap = wraps;
            const Vector2 size = DrawnBox().Size();
            EXPECT_THAT(size.x, testing::AllOf(testing::Gt(250), testing::Lt(415))) << text;
            EXPECT_LT(size.y, 225) << text;
            // Above 100 units means more than one line. The Japanese text breaks without spaces,
            // but the single long German word cannot break and shrinks on one line instead.
            EXPECT_EQ(size.y > 100, wraps && text[0] != 'U') << text;
        }
    }
}

}  // namespace

}  // namespace Zelmor
