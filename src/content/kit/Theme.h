#pragma once

#include "engine/core/Color.h"

/// The interface's colours and measures. Lengths are units of the 1080x1920 reference.
namespace Zelmor::Theme {

inline constexpr Color kGo = Color::Hex(0x5CDB3C);      ///< Buttons that go on.
inline constexpr Color kVideo = Color::Hex(0xFFA21F);   ///< Buttons that show a video.
inline constexpr Color kPlain = Color::Hex(0x35B6FF);   ///< Every other button.
inline constexpr Color kAlert = Color::Hex(0xFF4D62);   ///< Badges, closing, failure.
inline constexpr Color kGold = Color::Hex(0xFFD633);    ///< Coins, stars, what is won.
inline constexpr Color kAccent = Color::Hex(0xFF62B0);  ///< Title banners.
inline constexpr Color kMuted = Color::Hex(0xA9B2D0);   ///< What is off or locked.

inline constexpr Color kInk = Color::Hex(0x1E1B4B);    ///< Every outline.
inline constexpr Color kCard = Color::Hex(0x6470F3);   ///< Cards.
inline constexpr Color kWell = Color::Hex(0x3D43B0);   ///< Hollows in a card: lists, slots, tracks.
inline constexpr Color kPaper = Color::Hex(0xFFF7E8);  ///< Light tiles, to be written on in ink.
inline constexpr Color kDim = Color::Hex(0x14113A, 0.72F);

inline constexpr float kHugeText = 140;
inline constexpr float kTitleText = 88;
inline constexpr float kButtonText = 72;
inline constexpr float kBodyText = 54;
inline constexpr float kSmallText = 40;

inline constexpr float kOutline = 7;
inline constexpr float kLip = 14;
/// Between neighbours, and from an edge.
inline constexpr float kGap = 24;
inline constexpr float kMargin = 40;
inline constexpr float kSmallestTarget = 120;

}  // namespace Zelmor::Theme
