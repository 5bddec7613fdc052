#pragma once

#include "engine/scene/math.h"

namespace theme {

inline constexpr Color kInk = Rgb(0x12264A);
inline constexpr Color kPanel = Rgb(0xFFF8E8);
/// A well or a card on a panel.
inline constexpr Color kInset = Rgb(0xF2E2BF);
inline constexpr Color kSoftInk = Rgb(0x5A6A8E);

// Buttons: green goes on, gold pays or is paid, violet plays an advert, red closes, blue is everything else.
inline constexpr Color kGo = Rgb(0x5BD943);
inline constexpr Color kCoins = Rgb(0xFFC62E);
inline constexpr Color kAdvert = Rgb(0xA45CFF);
inline constexpr Color kDanger = Rgb(0xFF4B4B);
inline constexpr Color kPlain = Rgb(0x2FB4F5);
inline constexpr Color kDisabled = Rgb(0xA3ACC2);

inline constexpr Color kShallows = Rgb(0x3FE0D8);
inline constexpr Color kOpenWater = Rgb(0x12A5D9);
inline constexpr Color kDeep = Rgb(0x0A3D7A);
inline constexpr Color kFoam = Rgb(0xF4FEFF);
inline constexpr Color kSand = Rgb(0xFFE2A0);
inline constexpr Color kCoral = Rgb(0xFF6F7D);

// Font sizes, in canvas units.
inline constexpr float kTitleSize = 48;
inline constexpr float kHeadingSize = 36;
inline constexpr float kBodySize = 28;
/// The smallest that a text is drawn, a word under a button or on a tag: its capitals are 12 px high on a tall phone's
/// 486 x 1080 window, where a canvas keeps the reference's width and draws narrowest. Never go below it, and where a
/// panel is drawn smaller than its design, as one that leaves room for its entrance, write larger in proportion.
inline constexpr float kCaptionSize = 24;

/// The side of a square button; never go below 64.
inline constexpr float kTarget = 80;

constexpr Color Darker(Color color, float share = 0.66f) {
  return {color.r * share * 0.92f, color.g * share, color.b * (share + 0.06f), color.a};
}

}  // namespace theme
