// Named colours, with random picks and ways to mix two.
#pragma once

#include "engine/core/Color.h"

namespace Halcyra::inline Utilities::HalcyraColors {

// How Colorize combines the two colours before it blends. Tint recolours but keeps light and dark,
// Multiply and Add work channel by channel, and the two Replace modes ignore the original except,
// in the second, for its alpha. The numbers are explicit, so reordering the names does not change
// their values.
enum class ColoringMode { Tint = 0, Multiply = 1, Replace = 2, ReplaceKeepAlpha = 3, Add = 4 };

// The keyword colours in order, then our own two, and white from there on. A negative index throws.
Color GetColorAt(int index);
// One of the keyword colours.
Color RandomColor();
// Each channel lies between those of `min` and `max`.
Color RandomColor(Color color, Color min, Color max);
// Goes `lerpAmount` (0 to 1) of the way from the original to the mix, whose channels are not clamped.
Color Colorize(Color originalColor, Color targetColor, ColoringMode coloringMode, float lerpAmount = 1);

// The digits are two each for red, green and blue, so this is 255, 196, 0. It comes first here but
// sits at index 140 in the table, after the keywords.
inline constexpr Color TolviYellow = Rgb(0xFFC400);
// The last entry of the table, at index 141. From 142 on, GetColorAt gives white.
inline constexpr Color BestRed = Rgb(0xFF1800);

// The colour keywords of CSS.
inline constexpr Color AliceBlue = Rgb(0xF0F8FF);
// The order of these constants has no effect on indices. A new one can be reached by index only
// once it is added to the table in the source file as well.
inline constexpr Color AntiqueWhite = Rgb(0xFAEBD7);
// The same value as Cyan. The table holds both, at 2 and 20, so two indices lead to this colour.
inline constexpr Color Aqua = Rgb(0x00FFFF);
inline constexpr Color Aquamarine = Rgb(0x7FFFD4);
inline constexpr Color Azure = Rgb(0xF0FFFF);
inline constexpr Color Beige = Rgb(0xF5F5DC);
inline constexpr Color Bisque = Rgb(0xFFE4C4);
inline constexpr Color Black = Rgb(0x000000);
inline constexpr Color BlanchedAlmond = Rgb(0xFFEBCD);
inline constexpr Color Blue = Rgb(0x0000FF);
inline constexpr Color BlueViolet = Rgb(0x8A2BE2);
inline constexpr Color Brown = Rgb(0xA52A2A);
inline constexpr Color Burlywood = Rgb(0xDEB887);
inline constexpr Color CadetBlue = Rgb(0x5F9EA0);
inline constexpr Color Chartreuse = Rgb(0x7FFF00);
inline constexpr Color Chocolate = Rgb(0xD2691E);
inline constexpr Color Coral = Rgb(0xFF7F50);
inline constexpr Color CornflowerBlue = Rgb(0x6495ED);
inline constexpr Color Cornsilk = Rgb(0xFFF8DC);
inline constexpr Color Crimson = Rgb(0xDC143C);
inline constexpr Color Cyan = Rgb(0x00FFFF);
inline constexpr Color DarkBlue = Rgb(0x00008B);
// Slightly brighter than Teal: 139 against 128 in green and blue.
inline constexpr Color DarkCyan = Rgb(0x008B8B);
inline constexpr Color DarkGoldenrod = Rgb(0xB8860B);
// Lighter than Gray, despite the name: 169 against 128 in each channel. From dark to light the
// order is DimGray, Gray, DarkGray, Silver, LightGray, Gainsboro.
inline constexpr Color DarkGray = Rgb(0xA9A9A9);
inline constexpr Color DarkGreen = Rgb(0x006400);
inline constexpr Color DarkKhaki = Rgb(0xBDB76B);
inline constexpr Color DarkMagenta = Rgb(0x8B008B);
inline constexpr Color DarkOliveGreen = Rgb(0x556B2F);
inline constexpr Color DarkOrange = Rgb(0xFF8C00);
inline constexpr Color DarkOrchid = Rgb(0x9932CC);
// Brighter than Maroon, which has 128 of red against 139 here.
inline constexpr Color DarkRed = Rgb(0x8B0000);
inline constexpr Color DarkSalmon = Rgb(0xE9967A);
// Lighter than SeaGreen in every channel, so it does not serve as a darker shade of it.
inline constexpr Color DarkSeaGreen = Rgb(0x8FBC8F);
inline constexpr Color DarkSlateBlue = Rgb(0x483D8B);
inline constexpr Color DarkSlateGray = Rgb(0x2F4F4F);
inline constexpr Color DarkTurquoise = Rgb(0x00CED1);
inline constexpr Color DarkViolet = Rgb(0x9400D3);
inline constexpr Color DeepPink = Rgb(0xFF1493);
inline constexpr Color DeepSkyBlue = Rgb(0x00BFFF);
inline constexpr Color DimGray = Rgb(0x696969);
inline constexpr Color DodgerBlue = Rgb(0x1E90FF);
inline constexpr Color FireBrick = Rgb(0xB22222);
inline constexpr Color FloralWhite = Rgb(0xFFFAF0);
inline constexpr Color ForestGreen = Rgb(0x228B22);
// The same value as Magenta. Both names are in the table, at 45 and 79.
inline constexpr Color Fuchsia = Rgb(0xFF00FF);
inline constexpr Color Gainsboro = Rgb(0xDCDCDC);
inline constexpr Color GhostWhite = Rgb(0xF8F8FF);
inline constexpr Color Gold = Rgb(0xFFD700);
inline constexpr Color Goldenrod = Rgb(0xDAA520);
inline constexpr Color Gray = Rgb(0x808080);
// Only half strength, with 128 of green. Full green is Lime.
inline constexpr Color Green = Rgb(0x008000);
// Not the same as YellowGreen, which is darker: its green is 205 against 255 here.
inline constexpr Color GreenYellow = Rgb(0xADFF2F);
inline constexpr Color Honeydew = Rgb(0xF0FFF0);
inline constexpr Color HotPink = Rgb(0xFF69B4);
inline constexpr Color IndianRed = Rgb(0xCD5C5C);
inline constexpr Color Indigo = Rgb(0x4B0082);
inline constexpr Color Ivory = Rgb(0xFFFFF0);
inline constexpr Color Khaki = Rgb(0xF0E68C);
inline constexpr Color Lavender = Rgb(0xE6E6FA);
inline constexpr Color Lavenderblush = Rgb(0xFFF0F5);
// Almost Chartreuse: red and green are each 3 lower, so the two are hard to tell apart on screen.
inline constexpr Color LawnGreen = Rgb(0x7CFC00);
inline constexpr Color LemonChiffon = Rgb(0xFFFACD);
inline constexpr Color LightBlue = Rgb(0xADD8E6);
inline constexpr Color LightCoral = Rgb(0xF08080);
inline constexpr Color LightCyan = Rgb(0xE0FFFF);
// The table uses this same spelling, so a rename has to change both places.
inline constexpr Color LightGoldenodYellow = Rgb(0xFAFAD2);
inline constexpr Color LightGray = Rgb(0xD3D3D3);
inline constexpr Color LightGreen = Rgb(0x90EE90);
inline constexpr Color LightPink = Rgb(0xFFB6C1);
inline constexpr Color LightSalmon = Rgb(0xFFA07A);
inline constexpr Color LightSeaGreen = Rgb(0x20B2AA);
// Differs from SkyBlue in the blue channel alone: 250 against 235.
inline constexpr Color LightSkyBlue = Rgb(0x87CEFA);
inline constexpr Color LightSlateGray = Rgb(0x778899);
inline constexpr Color LightSteelBlue = Rgb(0xB0C4DE);
inline constexpr Color LightYellow = Rgb(0xFFFFE0);
// The full-strength green, with 255 in that channel and nothing in the others.
inline constexpr Color Lime = Rgb(0x00FF00);
inline constexpr Color LimeGreen = Rgb(0x32CD32);
inline constexpr Color Linen = Rgb(0xFAF0E6);
inline constexpr Color Magenta = Rgb(0xFF00FF);
inline constexpr Color Maroon = Rgb(0x800000);
inline constexpr Color MediumAquamarine = Rgb(0x66CDAA);
inline constexpr Color MediumBlue = Rgb(0x0000CD);
inline constexpr Color MediumOrchid = Rgb(0xBA55D3);
inline constexpr Color MediumPurple = Rgb(0x9370DB);
inline constexpr Color MediumSeaGreen = Rgb(0x3CB371);
inline constexpr Color MediumSlateBlue = Rgb(0x7B68EE);
inline constexpr Color MediumSpringGreen = Rgb(0x00FA9A);
inline constexpr Color MediumTurquoise = Rgb(0x48D1CC);
inline constexpr Color MediumVioletRed = Rgb(0xC71585);
inline constexpr Color MidnightBlue = Rgb(0x191970);
inline constexpr Color Mintcream = Rgb(0xF5FFFA);
inline constexpr Color MistyRose = Rgb(0xFFE4E1);
inline constexpr Color Moccasin = Rgb(0xFFE4B5);
inline constexpr Color NavajoWhite = Rgb(0xFFDEAD);
// The darkest of the plain blues: 128 here, then 139 in DarkBlue, 205 in MediumBlue and 255 in
// Blue.
inline constexpr Color Navy = Rgb(0x000080);
inline constexpr Color OldLace = Rgb(0xFDF5E6);
inline constexpr Color Olive = Rgb(0x808000);
inline constexpr Color Olivedrab = Rgb(0x6B8E23);
// Orange, DarkOrange and Orangered share full red and no blue. Green alone sets them apart, at
// 165, 140 and 69.
inline constexpr Color Orange = Rgb(0xFFA500);
inline constexpr Color Orangered = Rgb(0xFF4500);
inline constexpr Color Orchid = Rgb(0xDA70D6);
inline constexpr Color PaleGoldenrod = Rgb(0xEEE8AA);
inline constexpr Color PaleGreen = Rgb(0x98FB98);
inline constexpr Color PaleTurquoise = Rgb(0xAFEEEE);
inline constexpr Color PaleVioletred = Rgb(0xDB7093);
inline constexpr Color PapayaWhip = Rgb(0xFFEFD5);
inline constexpr Color PeachPuff = Rgb(0xFFDAB9);
inline constexpr Color Peru = Rgb(0xCD853F);
inline constexpr Color Pink = Rgb(0xFFC0CB);
inline constexpr Color Plum = Rgb(0xDDA0DD);
inline constexpr Color PowderBlue = Rgb(0xB0E0E6);
// Half-strength Magenta, with 128 in red and blue, and a little darker than DarkMagenta at 139.
inline constexpr Color Purple = Rgb(0x800080);
inline constexpr Color Red = Rgb(0xFF0000);
inline constexpr Color RosyBrown = Rgb(0xBC8F8F);
inline constexpr Color RoyalBlue = Rgb(0x4169E1);
inline constexpr Color SaddleBrown = Rgb(0x8B4513);
inline constexpr Color Salmon = Rgb(0xFA8072);
inline constexpr Color SandyBrown = Rgb(0xF4A460);
inline constexpr Color SeaGreen = Rgb(0x2E8B57);
inline constexpr Color Seashell = Rgb(0xFFF5EE);
inline constexpr Color Sienna = Rgb(0xA0522D);
inline constexpr Color Silver = Rgb(0xC0C0C0);
inline constexpr Color SkyBlue = Rgb(0x87CEEB);
inline constexpr Color SlateBlue = Rgb(0x6A5ACD);
inline constexpr Color SlateGray = Rgb(0x708090);
inline constexpr Color Snow = Rgb(0xFFFAFA);
inline constexpr Color SpringGreen = Rgb(0x00FF7F);
inline constexpr Color SteelBlue = Rgb(0x4682B4);
inline constexpr Color Tan = Rgb(0xD2B48C);
inline constexpr Color Teal = Rgb(0x008080);
inline constexpr Color Thistle = Rgb(0xD8BFD8);
inline constexpr Color Tomato = Rgb(0xFF6347);
inline constexpr Color Turquoise = Rgb(0x40E0D0);
inline constexpr Color Violet = Rgb(0xEE82EE);
inline constexpr Color Wheat = Rgb(0xF5DEB3);
// Also what GetColorAt returns for an index past the table, so a white result does not prove that
// the index was valid.
inline constexpr Color White = Rgb(0xFFFFFF);
inline constexpr Color WhiteSmoke = Rgb(0xF5F5F5);
inline constexpr Color Yellow = Rgb(0xFFFF00);
// The last keyword colour, at index 139. A keyword added after it in the table would push our own
// two back and call for a higher count in the source file.
inline constexpr Color YellowGreen = Rgb(0x9ACD32);

}  // namespace Halcyra::inline Utilities::HalcyraColors
