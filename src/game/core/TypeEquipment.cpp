/*
 * Gives each item its name as text and raises the error for a value that is no item.
 * FailUnknownItem builds its message with ToString, so a value of 7 is reported as "7".
 */
#include "game/core/TypeEquipment.h"

#include <stdexcept>

namespace Halcyra {

// A changed string would no longer match preferences already saved under it.
std::string ToString(TypeEquipment type) {
  switch (type) {
    case TypeEquipment::GUN:
      return "GUN";
    case TypeEquipment::ELECTRIC_RACKET:
      return "ELECTRIC_RACKET";
    case TypeEquipment::VAPE:
      return "VAPE";
    case TypeEquipment::SPECIAL_GUN:
      return "SPECIAL_GUN";
    case TypeEquipment::LIGHT_SABER:
      return "LIGHT_SABER";
  }
  return std::to_string(static_cast<int>(type));
}

void FailUnknownItem(std::string_view parameter, TypeEquipment type) {
  throw std::out_of_range(std::string(parameter) + " is out of range: " + ToString(type));
}

}  // namespace Halcyra
