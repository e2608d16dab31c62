/*
 * Names the palette keys once, so that code asking for a colour need not spell out the string.
 */
#pragma once

#include <array>

namespace Zelmor {

/// The keys of the level palettes.
struct ColorsName {
    static constexpr const char* Opponent = "opponent";
    static constexpr const char* Ground1 = "ground1";
    static constexpr const char* Ground2 = "ground2";
    static constexpr const char* Sky1 = "sky1";
    static constexpr const char* Sky2 = "sky2";
    static constexpr const char* Player = "player";
    static constexpr const char* Ocean = "OCEAN";
    static constexpr const char* Fog = "fog";
    static constexpr const char* Background = "background";
    static constexpr const char* GroundRail = "groundrail";

    // The array is written by hand, so a new key has to be added here as well or a loop over
    // `kAll` will miss it.
    static constexpr std::array kAll{Opponent, Ground1, Ground2, Sky1,       Sky2,
                                     Player,   Ocean,   Fog,     Background, GroundRail};
};

}  // namespace Zelmor
