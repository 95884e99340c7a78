#include "content/play/VapeSmoke.h"

#include <string>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/particles/ParticleEmitter.h"
#include "game/play/vape/UIGameplayVape.h"

namespace Halcyra::Content {
namespace {

// Just above the drip tip, and in front of the vape however it is turned.
constexpr Vec3 kMouth{0, 560, -2200};

// What all smoke has in common: it swells, turns slowly, and fades in fast and out slowly.
ParticleSettings Vapour(float seconds) {
  Assets& assets = Assets::Current();
  return {.sprites = {assets.GetSprite("particles/smoke_0.png"), assets.GetSprite("particles/smoke_1.png"),
                      assets.GetSprite("particles/smoke_2.png")},
          .duration = seconds,
          .spin = {-35, 35},
          .colorOverLifetime = {.colorKeys = {}, .alphaKeys = {{0, 0}, {0.06f, 1}, {0.45f, 0.7f}, {1, 0}}}};
}

ParticleSettings Jet(float seconds, float force) {
  ParticleSettings jet = Vapour(seconds);
  jet.rate = 40;
  jet.coneDegrees = 20;
  jet.speed = {500 * force, 900 * force};
  jet.drag = 2;
  jet.turbulence = 300;
  jet.lifetime = {1.4f, 2.2f};
  jet.size = {90, 130};
  jet.endSize = 5;
  return jet;
}

ParticleEmitter& AddSmoke(SceneObject& parent, std::string name, ParticleSettings settings, UIGameplayVape& screen) {
  auto& emitter = parent.AddChild(std::move(name)).Add<ParticleEmitter>();
  emitter.settings = std::move(settings);
  screen.allSmokeParticle.emplace_back(emitter);
  return emitter;
}

}  // namespace

void BuildVapeSmoke(SceneObject& parent, UIGameplayVape& screen) {
  SceneObject& mouth = parent.AddChild("Smoke");
  mouth.SetLocalPosition(kMouth);
  screen.listSmokeNormal = {AddSmoke(mouth, "Puff", Jet(0.6f, 0.7f), screen)};
  screen.listSmokeMax = {AddSmoke(mouth, "Plume", Jet(1.4f, 1), screen)};
  screen.smokeCough = AddSmoke(mouth, "smokeCough", Jet(1.2f, 1.2f), screen);
  screen.GetSaveSmokeAlpha();
}

}  // namespace Halcyra::Content
