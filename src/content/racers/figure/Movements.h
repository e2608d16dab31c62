/*
 * Declares the movements as static functions without state, so that each can be baked into a clip
 * or built upon by another. Those made of waves alone, such as Flail, also take a progress beyond
 * 1 and simply repeat.
 */
#pragma once

#include "content/racers/figure/FigurePose.h"

namespace Zelmor {

/// What the figure can do: each gives the pose for a progress in 0..1.
struct Movements {
    static FigurePose Breathe(float t);
    static FigurePose LookAround(float t);
    static FigurePose Run(float t);
    static FigurePose Dash(float t);
    static FigurePose Climb(float t);
    static FigurePose Flail(float t);
    static FigurePose Ride(float t);
    static FigurePose Toboggan(float t);
    static FigurePose Dive(float t);
    static FigurePose Stumble(float t);
    static FigurePose Collapse(float t);
    static FigurePose Leap(float t);
    static FigurePose Flip(float t);
    static FigurePose Cartwheel(float t);
    static FigurePose Cheer(float t);
    static FigurePose Boogie(float t);
    static FigurePose Twirl(float t);
};

}  // namespace Zelmor
