/*
 * Builds the settings of particle layers from a few basic recipes and turns them into emitters.
 * Burst fills in a one-off additive flash; Glow, Sparks, Mist and Arcs start from it, and Thrown
 * and Steady take a layer by value and return it changed, so the calls can be nested. AddEffect
 * puts finished layers on a scene object, and PooledEffect wraps that in a template.
 */
#include "content/items/Particles.h"

#include <utility>

#include "engine/assets/Assets.h"
#include "game/foundation/utilities/AutoDestructorFX.h"

namespace Halcyra::Content {

std::vector<const Sprite*> Pictures(const std::string& name, int variants) {
  Assets& assets = Assets::Current();
  if (variants == 0) return {assets.GetSprite("particles/" + name + ".png")};
  std::vector<const Sprite*> pictures;
  pictures.reserve(variants);
  // The inner call leaves `variants` at 0, so it ends the recursion with exactly one picture, that
  // of name_0, name_1 and so on.
  for (int i = 0; i < variants; ++i) pictures.push_back(Pictures(name + '_' + std::to_string(i)).front());
  return pictures;
}

ParticleSettings Burst(std::vector<const Sprite*> pictures, Color color, int count, Spread size, Spread lifetime) {
  // The cap equals the count, so a burst has room for all its particles. A layer made with a count
  // of 0 needs Steady, which sets a new cap.
  return {.sprites = std::move(pictures),
          .isAdditive = true,
          .duration = 0,
          .burst = count,
          .maxParticles = count,
          .lifetime = lifetime,
          .size = size,
          .startColor = color,
          .colorOverLifetime = {.alphaKeys = {{0.3f, 1}, {1, 0}}}};
}

ParticleSettings Glow(Color color, float width, float seconds) {
  return Burst(Pictures("glow"), color, 1, {width, width}, {seconds, seconds});
}

ParticleSettings Thrown(ParticleSettings layer, float coneDegrees, Spread speed, float drag, float endSize) {
  layer.coneDegrees = coneDegrees;
  layer.speed = speed;
  layer.drag = drag;
  layer.endSize = endSize;
  return layer;
}

ParticleSettings Sparks(Color color, int count, float coneDegrees, Spread lifetime) {
  ParticleSettings sparks = Burst(Pictures("spark"), color, count, {26, 48}, lifetime);
  sparks.aspect = 1.8f;
  sparks.facing = Facing::AlongMotion;
  return Thrown(std::move(sparks), coneDegrees, {900, 2600}, 5, 0.4f);
}

ParticleSettings Mist(Color color, int count, Spread lifetime) {
  ParticleSettings mist = Burst(Pictures("smoke", 3), color, count, {70, 110}, lifetime);
  mist.isAdditive = false;
  mist.turbulence = 160;
  mist.spin = {-50, 50};
  mist.colorOverLifetime.alphaKeys = {{0, 0}, {0.14f, 1}, {1, 0}};
  return Thrown(std::move(mist), 32, {120, 700}, 4, 3.2f);
}

ParticleEmitter& AddEffect(SceneObject& object, ParticleSettings first, const Layers& others) {
  auto& emitter = object.Add<ParticleEmitter>();
  emitter.settings = std::move(first);
  for (const ParticleSettings& layer : others) object.AddChild("Layer").Add<ParticleEmitter>().settings = layer;
  return emitter;
}

ParticleSettings Steady(ParticleSettings layer, float rate) {
  layer.isLooping = true;
  layer.followsEmitter = true;
  layer.duration = 1;
  layer.burst = 0;
  layer.rate = rate;
  // Room for the particles that can be alive at once: a rate of 30 with lives up to 0.12 s gives
  // 3.6, cut to 3, plus 2 makes 5.
  layer.maxParticles = static_cast<int>(rate * layer.lifetime.max) + 2;
  return layer;
}

ParticleSettings Arcs(Color color, float rate, Spread width) {
  ParticleSettings arcs = Burst(Pictures("arc", 3), color, 0, width, {0.05f, 0.12f});
  arcs.aspect = 2;
  return Steady(std::move(arcs), rate);
}

ObjectTemplate PooledEffect(std::string name, const ParticleSettings& first, const Layers& others) {
  // The lambda keeps its own copies, since the arguments may be gone when the template is used.
  // Only the root emitter is told to play, and the layers follow it.
  return {std::move(name), [first, others](SceneObject& root) {
            AddEffect(root, first, others).settings.playsOnEnable = true;
            root.Add<AutoDestructorFX>();
          }};
}

}  // namespace Halcyra::Content
