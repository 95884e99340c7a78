#pragma once

#include <string_view>

#include "engine/core/Color.h"

namespace Halcyra {

// How a surface looks. Its properties go by name; an unknown name throws.
class Material {
 public:
  // "_BaseColor", or "_EmissionColor", which is not clamped and glows above 1.
  Color GetColor(std::string_view property) const;
  void SetColor(std::string_view property, Color color);
  // "_MainTex"
  Vec2 GetTextureOffset(std::string_view property) const;
  void SetTextureOffset(std::string_view property, Vec2 offset);
};

}  // namespace Halcyra
