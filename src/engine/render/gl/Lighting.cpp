#include "engine/render/gl/Lighting.h"

namespace Halcyra::Gl {
namespace {

struct SoftBox {
  Vec3 way;
  float size;  // 1 - cos of the angular radius.
  Vec3 light;  // On a white surface that faces it.
};

// The first five stand where they do for the icons' photographs (art/models/kit/studio.py). The last stands beside the
// viewer, since an item at rest shows him its flat side.
constexpr std::array<SoftBox, 6> kStudio{{
    {{-0.45f, 0.75f, -0.55f}, 0.13f, {0.85f, 0.80f, 0.73f}},
    {{0.85f, 0.1f, -0.5f}, 0.07f, {0.20f, 0.23f, 0.29f}},
    {{-0.75f, -0.15f, -0.65f}, 0.08f, {0.11f, 0.10f, 0.10f}},
    {{0.5f, 0.6f, 0.65f}, 0.09f, {0.55f, 0.64f, 0.84f}},
    {{-0.8f, -0.2f, 0.55f}, 0.07f, {0.30f, 0.22f, 0.18f}},
    {{0.1f, -0.12f, -1.0f}, 0.02f, {0.035f, 0.036f, 0.04f}},
}};
constexpr float kLampSize = 0.015f;
// A lamp of intensity 1 shares the stage with the studio.
constexpr float kLampShare = 0.4f;

}  // namespace

Lighting::Lighting(std::span<const DrawList::Lamp> lamps) {
  discWay.fill(Vec4(kUp, 1));
  size_t discs = 0;
  size_t points = 0;
  const auto addDisc = [&](const SoftBox& disc) {
    discWay[discs] = Vec4(glm::normalize(disc.way), disc.size);
    discLight[discs++] = disc.light;
  };

  for (const SoftBox& box : kStudio) addDisc(box);
  for (const DrawList::Lamp& lamp : lamps) {
    if (lamp.range == 0 && discs < kDiscs) {
      addDisc({lamp.place, kLampSize, lamp.light * kLampShare});
    } else if (lamp.range > 0 && points < kPoints) {
      pointPlace[points] = Vec4(lamp.place, 1 / (lamp.range * lamp.range));
      pointLight[points++] = lamp.light;
    }
  }
}

}  // namespace Halcyra::Gl
