#pragma once

#include <string>
#include <string_view>

namespace Halcyra {

// The five handheld items.
enum class TypeEquipment { GUN = 0, ELECTRIC_RACKET = 1, VAPE = 2, SPECIAL_GUN = 3, LIGHT_SABER = 4 };

constexpr bool IsKnownItem(TypeEquipment type) {
  return type >= TypeEquipment::GUN && type <= TypeEquipment::LIGHT_SABER;
}

// The value's name as declared, which is how it appears in preference keys, ad placements and analytics events.
// A value that has no name gives its number.
std::string ToString(TypeEquipment type);

// For a value outside the five items. Throws std::out_of_range.
[[noreturn]] void FailUnknownItem(std::string_view parameter, TypeEquipment type);

}  // namespace Halcyra
