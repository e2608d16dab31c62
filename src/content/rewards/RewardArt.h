#pragma once

#include "engine/canvas/sprites/Sprite.h"

namespace Zelmor {

struct RewardArt {
    RewardArt();

    /// The picture for a prize of this many coins.
    const SpritePtr& Coins(int amount) const;

    SpritePtr coinFew, coinStack, coinHeap;
    SpritePtr key;
    /// Three squares that lie exactly over each other: the box, and its lid shut and open.
    SpritePtr chestBox, chestLid, chestOpenLid;
    /// A ring with a gap, to be turned while a video loads.
    SpritePtr spinner;

    /// White, to be tinted.
    SpritePtr wheelDisc;
    SpritePtr wheelCursor;  ///< Points to its right from its middle.
    SpritePtr wheelIcon;
};

}  // namespace Zelmor
