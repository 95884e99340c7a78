/*
 * Composes muzzle effects from layers of particles. Jet and Rings are the building blocks: each
 * starts from a Burst and adjusts its shape and direction. A firearm's flash and smoke become
 * scaled children of its muzzle, while an energy weapon's discharge is a pooled template whose
 * layers LayersOf chooses by kind. Either way a base layer, a glow or a mist, is passed first and
 * the further layers follow as a list.
 */
#include "content/items/MuzzleEffects.h"

#include <string>

#include "content/items/Particles.h"

namespace Halcyra::Content {
namespace {

constexpr Color kFire = Rgb(0xFF8A1E);
constexpr Color kEmber = Rgb(0xFFD98A);

// Stands on the muzzle.
ParticleSettings Jet(std::vector<const Sprite*> pictures, Color color, Vec2 size, float seconds, int count = 1) {
  constexpr float kFoot = 0.46f;
  ParticleSettings jet = Burst(std::move(pictures), color, count, {size.x, size.x}, {seconds, seconds});
  jet.aspect = size.y / size.x;
  // Moves the centre forward by a little less than half the height, so the foot overlaps the
  // muzzle slightly. At a height of 380 the centre is 174.8 ahead and the foot 15.2 behind.
  jet.birthCentre.y = size.y * kFoot;
  jet.facing = Facing::AlongEmitter;
  return jet;
}

// Seen from the side, as they travel away from the muzzle.
ParticleSettings Rings(Color color, int count, float width, Spread speed) {
  ParticleSettings rings = Burst(Pictures("ring"), color, count, {width * 0.8f, width}, {0.3f, 0.45f});
  rings.aspect = 0.36f;
  rings.facing = Facing::AlongEmitter;
  return Thrown(std::move(rings), 0, speed, 3, 2.6f);
}

Layers LayersOf(Discharge kind, Color color) {
  // Seven parts white to three of the colour: a channel of 0.5 becomes 0.85.
  const Color pale = glm::mix(color, kWhite, 0.7f);
  // Without a default, a compiler can warn when a new kind has no case. Each case returns, so the
  // failure at the end is reached only by a value outside the enumeration.
  switch (kind) {
    case Discharge::Bolt:
      return {Thrown(Jet(Pictures("spark"), color, {420, 380}, 0.3f, 2), 0, {2200, 2200}, 0, 1),
              Thrown(Jet(Pictures("spark"), kWhite, {220, 300}, 0.3f), 0, {2200, 2200}, 0, 1),
              Rings(color, 2, 170, {60, 400}), Sparks(pale, 8, 50, {0.12f, 0.25f})};
    // The braces give forks a scope of its own; without them the later cases would jump over its
    // initialisation, which C++ forbids.
    case Discharge::Lightning: {
      ParticleSettings forks = Burst(Pictures("arc", 3), pale, 7, {110, 190}, {0.08f, 0.18f});
      forks.aspect = 2;
      // Each fork points the way it flies, unlike the jets, which keep to the muzzle's axis.
      forks.facing = Facing::AlongMotion;
      return {Jet(Pictures("arc", 3), color, {380, 620}, 0.16f, 3),
              Jet(Pictures("arc", 3), kWhite, {260, 580}, 0.1f, 2), Thrown(std::move(forks), 80, {1200, 2200}, 9, 1.2f),
              Sparks(pale, 10, 100, {0.15f, 0.3f})};
    }
    case Discharge::Frost:
      return {Mist(WithAlpha(pale, 0.4f), 4, {0.4f, 0.7f}), Jet(Pictures("flash", 3), color, {240, 400}, 0.1f),
              Thrown(Burst(Pictures("star"), pale, 10, {36, 90}, {0.3f, 0.6f}), 35, {400, 1700}, 4, 0.3f)};
    case Discharge::Beam:
      return {Thrown(Jet(Pictures("spark"), color, {520, 1500}, 0.4f, 2), 0, {}, 0, 1),
              Jet(Pictures("spark"), kWhite, {200, 1400}, 0.28f, 2), Rings(color, 5, 130, {200, 1800}),
              Sparks(pale, 16, 80, {0.2f, 0.4f})};
    case Discharge::Flare:
      return {Jet(Pictures("flash", 3), color, {480, 560}, 0.2f, 2),
              Jet(Pictures("flash", 3), kEmber, {280, 400}, 0.14f),
              Thrown(Burst(Pictures("smoke", 3), color, 6, {100, 160}, {0.25f, 0.45f}), 25, {600, 1500}, 3, 2.2f),
              Sparks(kEmber, 14, 45, {0.25f, 0.5f})};
    case Discharge::Rings:
      return {Rings(color, 5, 330, {150, 1500}), Rings(kWhite, 2, 220, {400, 1100}),
              Thrown(Burst(Pictures("star"), pale, 10, {30, 70}, {0.3f, 0.5f}), 60, {500, 1400}, 4, 0.3f)};
  }
  Fail("an unknown discharge");
}

// The scale is set on a new child, so the muzzle itself and whatever else hangs on it keep their
// size.
SceneObject& AddScaled(SceneObject& muzzle, std::string name, float scale) {
  SceneObject& object = muzzle.AddChild(std::move(name));
  object.SetLocalScale(scale);
  return object;
}

}  // namespace

// Over in three frames, before the kick has carried the barrel far from it.
ParticleEmitter& AddPowderFlash(SceneObject& muzzle, float scale) {
  // The touch benchmark finds this object by the name "MuzzleInside" and waits for its particles,
  // so a new name has to be changed there too.
  return AddEffect(AddScaled(muzzle, "MuzzleInside", scale), Glow(WithAlpha(kFire, 0.9f), 560, 0.08f),
                   {Jet(Pictures("flash", 3), kFire, {340, 380}, 0.055f),
                    Jet(Pictures("flash", 3), kEmber, {220, 260}, 0.045f), Sparks(kEmber, 9, 42, {0.1f, 0.26f})});
}

ParticleEmitter& AddPowderSmoke(SceneObject& muzzle, float scale) {
  // Mist alone, with no further layers. It lives for 0.6 to 1.2 seconds, so it lingers well after
  // the flash.
  return AddEffect(AddScaled(muzzle, "SmokeInside", scale), Mist(Rgb(0xCFD3E0, 0.34f), 7, {0.6f, 1.2f}), {});
}

ObjectTemplate DischargeTemplate(Discharge kind, Color color) {
  // The layers are worked out once, when the template is made, so kind and colour are fixed for
  // all the effects it builds.
  return PooledEffect("Discharge", Glow(color, 760, 0.16f), LayersOf(kind, color));
}

}  // namespace Halcyra::Content
