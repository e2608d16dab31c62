/*
 * Takes a command line apart from the left, keeping only a view of what has not been read yet.
 * Every reader goes through Word or Text, which throw when nothing is left, so a missing argument
 * is caught in one place. The view does not own its characters: the line must outlive the object.
 */
#include "driver/Arguments.h"

#include <charconv>
#include <utility>

#include <fmt/core.h>

#include "engine/render/Screen.h"

namespace Zelmor {
namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

Arguments::Arguments(std::string_view line) : rest(Trimmed(line)) {}

// Tries on a copy, so nothing is consumed. The range is not checked: "2 0.5" is a point here, and
// Point then refuses it.
bool Arguments::IsPoint() const {
    try {
        Arguments trial = *this;
        trial.Number();
        trial.Number();
        return trial.IsEmpty();
    } catch (const CommandError&) {
        return false;
    }
}

std::string Arguments::Word() {
    // Text empties the rest, so the full view is kept to cut the word from.
    const std::string_view all = rest;
    std::string word = Text().substr(0, all.find_first_of(kBlanks));
    rest = Trimmed(all.substr(word.size()));
    return word;
}

std::string Arguments::Text() {
    if (IsEmpty()) throw CommandError("an argument is missing");
    return std::string(std::exchange(rest, {}));
}

double Arguments::Number() {
    const std::string word = Word();
    const char* end = word.data() + word.size();
    double number = 0;
    // from_chars takes no leading plus, so it is skipped.
    const auto result = std::from_chars(word.data() + (word.starts_with('+') ? 1 : 0), end, number);
    // Stopping before the end means trailing characters, as in "1s".
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) {
        throw CommandError(fmt::format("\"{}\" is not a number", word));
    }
    return number;
}

double Arguments::Seconds() {
    const double seconds = Number();
    if (seconds < 0) throw CommandError("a time cannot be negative");
    return seconds;
}

Vector2 Arguments::Point() {
    // Braces fix the order of evaluation: x is read before y.
    const Vector2 point{Number(), Number()};
    if (point != glm::clamp(point, 0.0F, 1.0F)) throw CommandError("positions are in 0..1 from the bottom left");
    return point * Vector2(Screen::PixelSize());
}

void Arguments::End() const {
    if (!IsEmpty()) throw CommandError(fmt::format("\"{}\" is not expected here", rest));
}

}  // namespace Zelmor
