#include "content/play/VapeSmoke.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/particles/ParticleEmitter.h"
#include "game/play/vape/UIGameplayVape.h"
#include "game/play/vape/Vape.h"

namespace Halcyra::Content {
namespace {

// Keeps its object on the drip tip, however the vape is zoomed or turned.
class FollowTip final : public Component {
 public:
  explicit FollowTip(UIGameplayVape& screen) : screen(screen) {}

 protected:
  void OnFrame() override {
    if (const Handle<Vape> vape = screen->CurrentVape()) Owner().SetPosition(vape->container->ToWorld(kTipAboveJoint));
  }

 private:
  static constexpr Vec3 kTipAboveJoint{0, 520, 0};

  Handle<UIGameplayVape> screen;
};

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
  ParticleSettings jet = Vapour(seconds, 40, 0.9f);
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
  ParticleSettings cloud = Vapour(seconds, 20, 0.75f);
  cloud.birthCentre = {0, 120, 0};
  cloud.coneDegrees = 70;
  cloud.speed = {380 * reach, 820 * reach};
  cloud.acceleration = {0, -420 * reach, 0};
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

// What a long breath leaves in the room: banks that roll down behind the vape.
ParticleSettings Bank(float seconds) {
  ParticleSettings bank = Vapour(seconds, 15, 0.8f);
  bank.birthCentre = {0, 0, 600};
  bank.birthExtents = {330, 150, 0};
  bank.coneDegrees = 180;
  bank.speed = {100, 420};
  bank.acceleration = {0, -900, 0};
  bank.drag = 1.7f;
  bank.turbulence = 620;
  bank.lifetime = {2.2f, 3.3f};
  bank.size = {200, 300};
  bank.endSize = 3;
  bank.colorOverLifetime.alphaKeys = {{0, 0}, {0.25f, 1}, {0.6f, 0.7f}, {1, 0}};
  return bank;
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

// White whatever the juice: the light on a cloud, without which a coloured one looks flat.
ParticleSettings Highlights(ParticleSettings cloud) {
  cloud.startColor.a = 0.2f;
  cloud.rate *= 0.8f;
  cloud.burst /= 2;
  cloud.endSize *= 0.7f;
  cloud.birthCentre.z -= 150;
  return cloud;
}

struct Breath {
  ParticleSettings jet;
  ParticleSettings cloud;
  std::vector<ParticleSettings> banks;
};

ParticleEmitter& AddEmitter(SceneObject& parent, std::string name, const ParticleSettings& settings) {
  auto& emitter = parent.AddChild(std::move(name)).Add<ParticleEmitter>();
  emitter.settings = settings;
  return emitter;
}

// Returns the jet. The other layers hang below it, so that they play when it does.
ParticleEmitter& AddBreath(SceneObject& mouth, UIGameplayVape& screen, std::string name, const Breath& breath) {
  auto& tinted = screen.allSmokeParticle;
  ParticleEmitter& jet = *tinted.emplace_back(AddEmitter(mouth, std::move(name), breath.jet));
  for (const ParticleSettings& bank : breath.banks) tinted.emplace_back(AddEmitter(jet.Owner(), "Bank", bank));
  tinted.emplace_back(AddEmitter(jet.Owner(), "Cloud", breath.cloud));
  AddEmitter(jet.Owner(), "Highlights", Highlights(breath.cloud));
  return jet;
}

}  // namespace

void BuildVapeSmoke(SceneObject& parent, UIGameplayVape& screen) {
  constexpr float kShort = 0.6f;
  constexpr float kLong = 1.4f;
  constexpr float kDraught = 260;
  const Breath puff{Jet(kShort), Cloud(kShort, 0.65f)};
  const Breath wisp{Drifting(puff.jet, kDraught), Drifting(puff.cloud, kDraught)};
  const Breath fountain{Jet(kLong), Cloud(kLong, 1), {Shaded(Bank(kLong)), Bank(kLong)}};
  const Breath billow{
      Jet(kLong), Drifting(fountain.cloud, -kDraught), {Shaded(Bank(kLong)), Drifting(Bank(kLong), kDraught)}};

  SceneObject& mouth = parent.AddChild("Smoke");
  mouth.Add<FollowTip>(screen);
  screen.listSmokeNormal = {AddBreath(mouth, screen, "Puff", puff), AddBreath(mouth, screen, "Wisp", wisp)};
  screen.listSmokeMax = {AddBreath(mouth, screen, "Fountain", fountain), AddBreath(mouth, screen, "Billow", billow)};
  screen.smokeCough = AddBreath(mouth, screen, "smokeCough", {Jet(kShort), Splutter()});
  screen.GetSaveSmokeAlpha();
}

}  // namespace Halcyra::Content
