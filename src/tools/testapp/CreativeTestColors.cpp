/*
 * Reads colours from hexadecimal text, writes them back as such and applies the overlay's colour
 * choices. Typed text passes through ReadColor into an optional member, where unset means that no
 * colour was given. The gradient handlers and GreenScreen paint the sky at once, provided that a
 * hook is found. Store, ChangeTopColor and ChangeBottomColor only keep the colour and end in
 * UpdateColors, which rereads the labels and paints nothing.
 */
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/canvas/controls/TextField.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/text/Text.h"
#include "tools/testapp/CreativeTest.h"
#include "tools/testapp/CreativeTestCanvas.h"

namespace Zelmor {
namespace {

constexpr Color kGreenScreen{0, 1, 0, 1};
constexpr std::string_view kGreenScreenText = "00ff00";

bool IsOn(const Ref<Toggle>& toggle) {
    return toggle && toggle->IsOn();
}

std::string TextOf(const Ref<Text>& label) {
    return label ? label->GetText() : std::string();
}

std::optional<Color> ParseDigits(std::string_view digits) {
    // Checked before any parsing, because std::stoi throws on text without a leading number and
    // silently stops at a later stray character.
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return std::isxdigit(c) != 0; })) {
        return std::nullopt;
    }
    const auto channel = [digits](std::size_t index, std::size_t width) {
        const int value = std::stoi(std::string(digits.substr(index * width, width)), nullptr, 16);
        // A single digit stands for the same digit doubled, which is what 17 does: 8 gives 136, or
        // 0x88, and f gives 255. So "0f8" reads as 0, 255 and 136 before the division.
        return static_cast<float>(width == 1 ? value * 17 : value) / 255;
    };
    switch (digits.size()) {
        case 3:
            return Color{channel(0, 1), channel(1, 1), channel(2, 1), 1};
        case 4:
            return Color{channel(0, 1), channel(1, 1), channel(2, 1), channel(3, 1)};
        case 6:
            return Color{channel(0, 2), channel(1, 2), channel(2, 2), 1};
        case 8:
            return Color{channel(0, 2), channel(1, 2), channel(2, 2), channel(3, 2)};
        default:
            return std::nullopt;
    }
}

int Byte(float channel) {
    // Clamped first, so that a channel above 1 still fits two digits. A channel of 0.5 gives
    // 127.5, rounds to 128 and is printed as 80.
    return static_cast<int>(std::lround(std::clamp(channel, 0.0F, 1.0F) * 255));
}

}  // namespace

Color CreativeTestCanvas::ReadColor(const std::string& text) {
    std::string digits = text;
    std::erase(digits, '#');
    return ParseDigits(digits).value_or(Color{});
}

std::string CreativeTestCanvas::HexText(Color color) {
    return fmt::format("{:02X}{:02X}{:02X}", Byte(color.r), Byte(color.g), Byte(color.b));
}

OptionalColor CreativeTestCanvas::GetColorFromString(const std::string& color) {
    // Empty text unsets the colour, whereas text that is no code still sets one, ReadColor's
    // fallback.
    if (color.empty()) return std::nullopt;
    return ReadColor(color);
}

void CreativeTestCanvas::Store(OptionalColor& field, const std::string& color) {
    field = GetColorFromString(color);
    UpdateColors();
}

void CreativeTestCanvas::ChangeTopColor(const std::string& color) {
    if (!IsOn(overrideGradientColorsToggle)) return;
    topColor = topColorSaved = GetColorFromString(color);
    UpdateColors();
}

void CreativeTestCanvas::ChangeBottomColor(const std::string& color) {
    if (!IsOn(overrideGradientColorsToggle)) return;
    bottomColor = bottomColorSaved = GetColorFromString(color);
    UpdateColors();
}

void CreativeTestCanvas::ChangeTopColorGradient(const std::string& color) {
    CheckCreativeTest();
    if (creativeTest) {
        // ReadColor is used rather than GetColorFromString, so this end is set afterwards even
        // when the text is empty.
        topColor = ReadColor(color);
        PaintSky(topColor, bottomColor);
    }
    HideFog(hideFog);
}

void CreativeTestCanvas::ChangeBottomColorGradient(const std::string& color) {
    CheckCreativeTest();
    if (creativeTest) {
        bottomColor = ReadColor(color);
        PaintSky(topColor, bottomColor);
    }
    HideFog(hideFog);
}

// An end that is unset keeps the sky's present colour there.
void CreativeTestCanvas::PaintSky(OptionalColor top, OptionalColor bottom) {
    if (!top) top = creativeTest->GetTopGradientColor();
    if (!bottom) bottom = creativeTest->GetBottomGradientColor();
    creativeTest->ChangeBackGroundGradient(top, bottom);
}

void CreativeTestCanvas::GreenScreen() {
    CheckCreativeTest();
    if (creativeTest) {
        for (const Ref<Text>& label : {topColorText, bottomColorText}) {
            if (label) label->SetText(kGreenScreenText);
        }
        topColor = bottomColor = kGreenScreen;
        for (const Ref<TextField>& field : {topColorField, bottomColorField}) {
            if (field) field->SetTextWithoutNotify(kGreenScreenText);
        }
        creativeTest->ChangeBackGroundGradient(topColor, bottomColor);
    }
    HideFog(hideFog);
    // Comes after the labels were set: with the background override on, this rereads them and gets
    // the same green instead of the earlier colours.
    UpdateColors();
}

void CreativeTestCanvas::HideFog(bool hide) {
    CheckCreativeTest();
    if (creativeTest) hideFog = hide;
}

void CreativeTestCanvas::OverrideGradientColors(bool change) {
    if (change) UpdateColors();
}

void CreativeTestCanvas::OverrideBackgroundColors(bool change) {
    if (change) UpdateColors();
}

void CreativeTestCanvas::OverridePlayerColors(bool change) {
    if (change) UpdateColors();
}

void CreativeTestCanvas::UpdateColors() {
    GetAllColorsFromUI();
    CheckCreativeTest();
}

void CreativeTestCanvas::GetAllColorsFromUI() {
    // While this toggle is on, the labels replace the stored top and bottom colours, and an empty
    // or absent label unsets its end.
    if (IsOn(overrideBackgroundColorsToggle)) {
        topColor = GetColorFromString(TextOf(topColorText));
        bottomColor = GetColorFromString(TextOf(bottomColorText));
    }
    fogColor = IsOn(overrideGradientColorsToggle) ? GetColorFromString(TextOf(fogColorText)) : std::nullopt;
}

}  // namespace Zelmor
