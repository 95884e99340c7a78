// The colours and measures that all screens share. Lengths are canvas units. The colours match art/sprites/palette.py.
#pragma once

#include "engine/core/Color.h"

namespace Halcyra::Content::Theme {

inline constexpr Color kInk = Rgb(0x120A33);
inline constexpr Color kNight = Rgb(0x251A68);
inline constexpr Color kViolet = Rgb(0x6B55EA);
inline constexpr Color kGold = Rgb(0xFFC62B);
inline constexpr Color kRed = Rgb(0xFA4560);
inline constexpr Color kSoftText = Rgb(0xD5DCF5);
inline constexpr Color kScrim = WithAlpha(kInk, 0.82f);

inline constexpr Color kGunAccent = Rgb(0xFF9A26);
inline constexpr Color kSpecialGunAccent = Rgb(0xF945C6);
inline constexpr Color kSaberAccent = Rgb(0x2BD0FA);
inline constexpr Color kVapeAccent = Rgb(0x3DE8AE);
inline constexpr Color kRacketAccent = Rgb(0xFFE033);

inline constexpr float kHeadlineSize = 104;
inline constexpr float kTitleSize = 76;
inline constexpr float kButtonTextSize = 60;
inline constexpr float kLabelSize = 52;
inline constexpr float kCaptionSize = 34;

inline constexpr float kMargin = 36;  // From the edge of the safe area.
inline constexpr float kGap = 24;     // Between neighbours.
inline constexpr float kPanelPadding = 60;
inline constexpr float kMinTouchSize = 130;
inline constexpr Vec2 kButtonSize{440, 150};
inline constexpr float kIconButtonSize = 144;

// What the ads take from the bottom of the safe area: the banner's strip, and up to the top of the rectangle ad,
// which stands on that strip.
inline constexpr float kBannerHeight = 170;
inline constexpr float kRectangleAdTop = kBannerHeight + 20 + 750;

// Sorting orders, from back to front.
inline constexpr int kMainOrder = 0;
inline constexpr int kTutorialHandOrder = 4;  // Just above the card that the tutorial raises.
inline constexpr int kFadeOrder = 100;
inline constexpr int kDialogOrder = 200;
inline constexpr int kRateOrder = 210;
inline constexpr int kWaitingOrder = 290;
inline constexpr int kAdBreakOrder = 300;
inline constexpr int kLoadingOrder = 400;
inline constexpr int kOfflineOrder = 500;

inline constexpr const char* kLobbyBackdrop = "backgrounds/lobby.jpg";
inline constexpr const char* kShopBackdrop = "backgrounds/shop.jpg";

}  // namespace Halcyra::Content::Theme
