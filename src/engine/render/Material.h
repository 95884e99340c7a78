#pragma once

#include <string_view>

#include "engine/core/Color.h"

namespace Halcyra {

// A material as the lighting reads it. Colours are linear light.
struct Surface {
  enum class Kind {
    Solid,
    Glass,
    Halo,  // Adds its emission, which fades out towards the silhouette.
  };

  Kind kind = Kind::Solid;
  Vec3 color{1};
  float opacity = 1;
  Vec3 emission{0};
  float metallic = 0;
  float roughness = 1;

  bool operator==(const Surface&) const = default;
};

// How a surface looks. Its properties go by name; an unknown name throws.
class Material {
 public:
  explicit Material(const Surface& surface = {});

  // "_BaseColor", or "_EmissionColor", which is not clamped and glows above 1.
  Color GetColor(std::string_view property) const;
  void SetColor(std::string_view property, Color color);
  // "_MainTex"
  Vec2 GetTextureOffset(std::string_view property) const;
  void SetTextureOffset(std::string_view property, Vec2 offset);

  const Surface& GetSurface() const { return surface; }

 private:
  Surface surface;
  Color baseColor;
  Color emissionColor;
  Vec2 textureOffset{0};
};

// From sRGB to linear light. A colour brighter than white keeps its hue and its peak.
Vec3 ToLinear(Color color);

}  // namespace Halcyra
