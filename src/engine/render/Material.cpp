/*
 * Keeps each colour twice: as the caller set it, for GetColor, and as linear light in the surface.
 * The constructor and SetColor fill both, so they must change together.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <glm/exponential.hpp>
#include <string>

#include "engine/core/Errors.h"

namespace Halcyra {
namespace {

constexpr std::string_view kBaseColor = "_BaseColor";
constexpr std::string_view kEmissionColor = "_EmissionColor";
constexpr std::string_view kMainTexture = "_MainTex";
constexpr float kGamma = 2.2f;

// Dividing by the peak keeps the power within 0 to 1, and multiplying restores it: (2, 1, 0) with
// exponent 2.2 becomes (1, 0.5, 0), then (1, 0.22, 0), then about (2, 0.44, 0). Negative channels
// count as 0.
Vec3 ApplyCurve(Vec3 color, float exponent) {
  const float peak = std::max({color.r, color.g, color.b, 1.0f});
  return glm::pow(glm::max(color, 0.0f) / peak, Vec3(exponent)) * peak;
}

void RequireProperty(std::string_view property, std::string_view known) {
  if (property != known) Fail("a material has no property '" + std::string(property) + "' of that type");
}

}  // namespace

Vec3 ToLinear(Color color) { return ApplyCurve(color, kGamma); }

Material::Material(const Surface& surface)
    : surface(surface),
      baseColor(ApplyCurve(surface.color, 1 / kGamma), surface.opacity),
      emissionColor(ApplyCurve(surface.emission, 1 / kGamma), 1) {}

Color Material::GetColor(std::string_view property) const {
  if (property == kBaseColor) return baseColor;
  RequireProperty(property, kEmissionColor);
  return emissionColor;
}

void Material::SetColor(std::string_view property, Color color) {
  if (property == kBaseColor) {
    baseColor = color;
    surface.color = ToLinear(color);
    // Only the surface's opacity is clamped; GetColor still returns the alpha as it was set.
    surface.opacity = Clamp01(color.a);
    return;
  }
  RequireProperty(property, kEmissionColor);
  emissionColor = color;
  surface.emission = ToLinear(color);
}

Vec2 Material::GetTextureOffset(std::string_view property) const {
  RequireProperty(property, kMainTexture);
  return textureOffset;
}

void Material::SetTextureOffset(std::string_view property, Vec2 offset) {
  RequireProperty(property, kMainTexture);
  textureOffset = offset;
}

}  // namespace Halcyra
