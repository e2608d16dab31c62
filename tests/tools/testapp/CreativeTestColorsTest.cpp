/*
 * Checks how the canvas turns typed colour codes into colours and colours back into text.
 */
#include <gtest/gtest.h>

#include "tools/testapp/CreativeTestCanvas.h"

namespace Zelmor {
namespace {

TEST(CreativeTestColorsTest, TypedCodesReadTheSameWithAnyNumberOfHashes) {
    // Short codes double each digit, so the 8 in f008 is an alpha of 0x88. Text that is no code
    // gives a colour of four zeros.
    const struct {
        const char* text;
        Color color;
    } cases[] = {
        {"00ff00", {0, 1, 0, 1}},
        {"#00FF00", {0, 1, 0, 1}},
        {"##00ff00", {0, 1, 0, 1}},
        {"f00", {1, 0, 0, 1}},
        {"f008", {1, 0, 0, 0x88 / 255.0F}},
        {"0000ff80", {0, 0, 1, 0x80 / 255.0F}},
        {"nope", {0, 0, 0, 0}},
        {"12345", {0, 0, 0, 0}},
    };
    for (const auto& [text, color] : cases) EXPECT_EQ(CreativeTestCanvas::ReadColor(text), color) << text;
}

TEST(CreativeTestColorsTest, AColourIsWrittenAsSixUpperCaseDigits) {
    EXPECT_EQ(CreativeTestCanvas::HexText({0, 1, 0, 1}), "00FF00");
    // Parts outside 0 to 1 are cut to FF or 00, and 0.5 rounds up to 80.
    EXPECT_EQ(CreativeTestCanvas::HexText({2, -1, 0.5F, 1}), "FF0080");
}

}  // namespace
}  // namespace Zelmor
