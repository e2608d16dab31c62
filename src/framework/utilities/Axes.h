/*
 * Spells the input axis and sorting layer names once as compile-time constants, so a misspelt
 * constant fails to build where a misspelt string would not.
 */
#pragma once

namespace Zelmor {

/// The names of the input axes.
struct Axes {
    static constexpr const char* Horizontal = "Horizontal";
    static constexpr const char* Vertical = "Vertical";
    static constexpr const char* Fire1 = "Fire1";
    static constexpr const char* Fire2 = "Fire2";
    static constexpr const char* Fire3 = "Fire3";
    static constexpr const char* Jump = "Jump";
    // The text has a space that the constant's name lacks, so one can't be derived from the other.
    static constexpr const char* MouseX = "Mouse X";
    static constexpr const char* MouseY = "Mouse Y";
    static constexpr const char* MouseScrollWheel = "Mouse ScrollWheel";
    static constexpr const char* Submit = "Submit";
    static constexpr const char* Cancel = "Cancel";
};

struct SortingLayers {
    static constexpr const char* Default = "Default";
    static constexpr const char* Interface = "Interface";
};

}  // namespace Zelmor
