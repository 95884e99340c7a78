#include "content/play/VapeSmoke.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/particles/ParticleEmitter.h"
#include "game/play/vape/UIGameplayVape.h"

namespace Halcyra::Content {
namespace {

// At the drip tip, and in front of the vape however it is turned.
constexpr Vec3 kMouth{0, 610, -2200};

// What all smoke has in common: it turns slowly, and fades in fast and out slowly.
ParticleSettings Vapour(float seconds, float rate, float alpha) {
  Assets& assets = Assets::Current();
  return {.sprites = {assets.GetSprite("particles/smoke_0.png"), assets.GetSprite("particles/smoke_1.png"),
                      assets.GetSprite("particles/smoke_2.png")},
          .duration = seconds,
          .rate = rate,
          .spin = {-40, 40},
          .startColor = WithAlpha(kWhite, alpha),
          .colorOverLifetime = {.alphaKeys = {{0, 0}, {0.05f, 1}, {0.4f, 0.8f}, {0.75f, 0.3f}, {1, 0}}}};
}

// The narrow, dense stream that leaves the tip.
ParticleSettings Jet(float seconds) {
  ParticleSettings jet = Vapour(seconds, 46, 1);
  jet.coneDegrees = 13;
  jet.speed = {420, 760};
  jet.drag = 2.4f;
  jet.turbulence = 260;
  jet.lifetime = {0.8f, 1.3f};
  jet.size = {60, 90};
  jet.endSize = 4.6f;
  return jet;
}

// The cloud that the stream rolls out into. It is heavier than air, and sinks as it spreads.
ParticleSettings Cloud(float seconds, float reach) {
  ParticleSettings cloud = Vapour(seconds, 24, 0.85f);
  cloud.birthCentre = {0, 120, 0};
  cloud.coneDegrees = 70;
  cloud.speed = {380 * reach, 820 * reach};
  cloud.acceleration = {0, -330 * reach, 0};
  cloud.drag = 1.5f;
  cloud.turbulence = 380 * reach;
  cloud.lifetime = {1.4f + reach / 2, 1.8f + reach};
  cloud.size = {130, 190};
  cloud.endSize = 2.4f + 1.8f * reach;
  return cloud;
}

// Colour keys take the juice's colour a second time, which gives a deeper shade to lie behind the rest.
ParticleSettings Shaded(ParticleSettings smoke) {
  smoke.colorOverLifetime.colorKeys = {{0}, {1}};
  smoke.rate /= 2;
  return smoke;
}

// Rises to one side, as in a draught.
ParticleSettings Drifting(ParticleSettings smoke, float draught) {
  smoke.acceleration.x = draught;
  return smoke;
}

// Thrown out all at once and every way.
ParticleSettings Splutter() {
  ParticleSettings splutter = Cloud(1.2f, 0.7f);
  splutter.burst = 16;
  splutter.rate = 12;
  splutter.coneDegrees = 130;
  splutter.speed = {700, 1700};
  splutter.drag = 3.6f;
  splutter.turbulence = 900;
  splutter.lifetime = {0.8f, 1.5f};
  return splutter;
}

// One breath: its layers from back to front. Playing the first plays them all.
ParticleEmitter& AddBreath(SceneObject& mouth, UIGameplayVape& screen, std::string name,
                           std::initializer_list<ParticleSettings> layers) {
  SceneObject& breath = mouth.AddChild(std::move(name));
  for (const ParticleSettings& layer : layers) {
    SceneObject& holder = breath.Find<ParticleEmitter>() ? breath.AddChild("Layer") : breath;
    auto& emitter = holder.Add<ParticleEmitter>();
    emitter.settings = layer;
    screen.allSmokeParticle.emplace_back(emitter);
  }
  return breath.Get<ParticleEmitter>();
}

}  // namespace

void BuildVapeSmoke(SceneObject& parent, UIGameplayVape& screen) {
  constexpr float kShort = 0.6f;
  constexpr float kLong = 1.4f;
  constexpr float kDraught = 260;
  SceneObject& mouth = parent.AddChild("Smoke");
  mouth.SetLocalPosition(kMouth);

  screen.listSmokeNormal = {
      AddBreath(mouth, screen, "Puff", {Cloud(kShort, 0.5f), Jet(kShort)}),
      AddBreath(mouth, screen, "Wisp", {Drifting(Cloud(kShort, 0.45f), kDraught), Drifting(Jet(kShort), kDraught)})};
  screen.listSmokeMax = {
      AddBreath(mouth, screen, "Fountain", {Shaded(Cloud(kLong, 1.3f)), Cloud(kLong, 1), Jet(kLong)}),
      AddBreath(mouth, screen, "Billow",
                {Shaded(Drifting(Cloud(kLong, 1.2f), kDraught)), Drifting(Cloud(kLong, 1), -kDraught), Jet(kLong)})};
  screen.smokeCough = AddBreath(mouth, screen, "smokeCough", {Splutter(), Jet(kShort)});
  screen.GetSaveSmokeAlpha();
}

}  // namespace Halcyra::Content
