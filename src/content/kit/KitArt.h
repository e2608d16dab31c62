#pragma once

#include "engine/canvas/sprites/SpritePainter.h"
#include "engine/canvas/text/SpriteSheet.h"

namespace Zelmor::Kit {

/// White shapes, to be tinted.
struct ShapeSprites {
    ShapeSprites();

    /// In nine slices. The corners of the first two have a radius of 48; `Image::borderScale` changes it.
    SpritePtr rounded;
    SpritePtr frame;
    SpritePtr raised;  ///< With a darker lower lip.
    SpritePtr pill;    ///< With round ends, up to 128 high.
    SpritePtr glossyPill;
    SpritePtr softShadow;

    SpritePtr circle;
    SpritePtr raisedCircle;
    SpritePtr ring;
    SpritePtr star;
    SpritePtr glow;
    SpritePtr rays;
};

/// Signs in white with an ink outline, and the coin and the star in colour. For any other picture, see `EmojiSprite`.
struct IconSprites {
    IconSprites();

    SpritePtr coin, star;
    SpritePtr video, play, retry, close, check, plus, left, right, up, pin;
    SpritePtr gear, lock, soundOn, soundOff, music, phone, vibration;

    /// What every label of the kit can show inline: "CoinUI", "Star" and "Video".
    SpriteSheetPtr inText;
};

const ShapeSprites& Shapes();
const IconSprites& Icons();

/// A sign in the manner of the kit's own. The shape keeps within 54 of the centre.
SpritePtr PaintSign(const Shape2D& shape, Color color = kWhite);

}  // namespace Zelmor::Kit
