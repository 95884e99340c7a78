/*
 * Looks colours up in a fixed table, draws random ones, and blends an original towards a target.
 * Colorize first has Mixed work out the full effect of the chosen mode, then goes part of the way
 * to it. The random pick goes through GetColorAt, so it depends on the order of the table.
 */
#include "game/foundation/utilities/HalcyraColors.h"

#include <array>

#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "game/foundation/RandomBetween.h"

namespace Halcyra::inline Utilities::HalcyraColors {
namespace {

// Must match the number of keyword colours at the front of the table. They fill places 0 to 139,
// and our own two follow at 140 and 141.
constexpr int kKeywordCount = 140;
// The place in this list is the index that callers pass to GetColorAt, so inserting or sorting
// entries changes what stored indices mean.
constexpr std::array ColorDictionary{
    // clang-format off
    AliceBlue, AntiqueWhite, Aqua, Aquamarine, Azure, Beige, Bisque, Black, BlanchedAlmond, Blue, BlueViolet, Brown,
    Burlywood, CadetBlue, Chartreuse, Chocolate, Coral, CornflowerBlue, Cornsilk, Crimson, Cyan, DarkBlue, DarkCyan,
    DarkGoldenrod, DarkGray, DarkGreen, DarkKhaki, DarkMagenta, DarkOliveGreen, DarkOrange, DarkOrchid, DarkRed,
    DarkSalmon, DarkSeaGreen, DarkSlateBlue, DarkSlateGray, DarkTurquoise, DarkViolet, DeepPink, DeepSkyBlue, DimGray,
    DodgerBlue, FireBrick, FloralWhite, ForestGreen, Fuchsia, Gainsboro, GhostWhite, Gold, Goldenrod, Gray, Green,
    GreenYellow, Honeydew, HotPink, IndianRed, Indigo, Ivory, Khaki, Lavender, Lavenderblush, LawnGreen, LemonChiffon,
    LightBlue, LightCoral, LightCyan, LightGoldenodYellow, LightGray, LightGreen, LightPink, LightSalmon, LightSeaGreen,
    LightSkyBlue, LightSlateGray, LightSteelBlue, LightYellow, Lime, LimeGreen, Linen, Magenta, Maroon,
    MediumAquamarine, MediumBlue, MediumOrchid, MediumPurple, MediumSeaGreen, MediumSlateBlue, MediumSpringGreen,
    MediumTurquoise, MediumVioletRed, MidnightBlue, Mintcream, MistyRose, Moccasin, NavajoWhite, Navy, OldLace, Olive,
    Olivedrab, Orange, Orangered, Orchid, PaleGoldenrod, PaleGreen, PaleTurquoise, PaleVioletred, PapayaWhip, PeachPuff,
    Peru, Pink, Plum, PowderBlue, Purple, Red, RosyBrown, RoyalBlue, SaddleBrown, Salmon, SandyBrown, SeaGreen,
    Seashell, Sienna, Silver, SkyBlue, SlateBlue, SlateGray, Snow, SpringGreen, SteelBlue, Tan, Teal, Thistle, Tomato,
    Turquoise, Violet, Wheat, White, WhiteSmoke, Yellow, YellowGreen, TolviYellow, BestRed,
    // clang-format on
};

// Takes hue and saturation from the target and multiplies the brightness of both, so shading
// survives: 0.5 under a target of 0.8 gives 0.4, and black stays black. Alpha is multiplied too.
Color Tinted(Color original, Color target) {
  const Vec3 tint = ToHsv(target);
  return WithAlpha(FromHsv({tint.x, tint.y, ToHsv(original).z * tint.z}), original.a * target.a);
}

// Alpha follows the mode: Multiply and Add combine it like the other channels, Replace takes the
// target's, and ReplaceKeepAlpha keeps the original's.
Color Mixed(Color original, Color target, ColoringMode mode) {
  switch (mode) {
    case ColoringMode::Tint:
      return Tinted(original, target);
    case ColoringMode::Multiply:
      return original * target;
    case ColoringMode::Replace:
      return target;
    case ColoringMode::ReplaceKeepAlpha:
      return WithAlpha(target, original.a);
    case ColoringMode::Add:
      return original + target;
  }
  // Reached only by a value outside the enum, such as one cast from a number.
  return White;
}

}  // namespace

Color GetColorAt(int index) {
  // Checked before the cast, which would turn -1 into a huge index and so quietly give white.
  Require(index >= 0, "the colour table has no negative index");
  const auto place = static_cast<size_t>(index);
  return place < ColorDictionary.size() ? ColorDictionary.at(place) : White;
}

Color RandomColor() { return GetColorAt(GameRandom().Int(0, kKeywordCount)); }

Color RandomColor(Color /*color*/, Color min, Color max) {
  // A braced list is evaluated in its order, so red is drawn first and alpha last.
  return {RandomBetween(min.r, max.r), RandomBetween(min.g, max.g), RandomBetween(min.b, max.b),
          RandomBetween(min.a, max.a)};
}

Color Colorize(Color originalColor, Color targetColor, ColoringMode coloringMode, float lerpAmount) {
  // Clamping keeps the blend between its two ends. A channel of 0.2 whose mix is 0.8 ends at 0.5
  // for an amount of 0.5, and at 0.8 for an amount of 3.
  return glm::mix(originalColor, Mixed(originalColor, targetColor, coloringMode), Clamp01(lerpAmount));
}

}  // namespace Halcyra::inline Utilities::HalcyraColors
