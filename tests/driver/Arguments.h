#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace Zelmor {

/// A command cannot be done. It answers with the message, and the run goes on.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The words of a command, taken from the left. One that is missing or of the wrong kind is a `CommandError`.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return rest.empty(); }
    /// What is left is exactly two numbers.
    bool IsPoint() const;

    std::string Word();
    /// All that is left, spaces included.
    std::string Text();
    double Number();
    /// A number that is not negative.
    double Seconds();
    /// Two numbers in 0..1, as a pixel of the screen.
    Vector2 Point();
    /// Call it before acting: anything left over is an error.
    void End() const;

private:
    std::string_view rest;
};

}  // namespace Zelmor
