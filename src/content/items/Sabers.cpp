#include "content/items/Sabers.h"

#include <string>

#include "content/items/ItemModel.h"
#include "content/items/Particles.h"
#include "engine/assets/DataFile.h"
#include "engine/assets/Model.h"
#include "game/core/DataTextureSkin.h"
#include "game/play/saber/Saber.h"

namespace Halcyra::Content {
namespace {

constexpr float kLongestBlade = 1440;
constexpr float kHighestIntensity = 8;
constexpr float kSteepestLean = 15;
// Turns an emitter's up axis along a straight blade.
constexpr float kAlongBlade = 90;
// Towards the viewer, clear of the core.
constexpr float kArcLift = -40;

struct SaberDesign {
  Model* model;
  float bladeLength;
  float bladeLean;  // Degrees anticlockwise, by which the effects follow a curved blade.
  Color color;
  float intensityGlow;
  float intensitySaber;
};

// A layer's rate is given for this much blade.
constexpr float kRatedLength = 1000;

// Births stay `margin` away from both ends, so that long sprites do not reach past them.
ParticleSettings AllAlong(ParticleSettings layer, float length, float reach, float margin) {
  layer.rate *= length / kRatedLength;
  layer.birthCentre = {0, length / 2, kArcLift};
  layer.birthExtents = {reach, length / 2 - margin, 0};
  return layer;
}

ParticleSettings Upright(ParticleSettings layer) {
  layer.facing = Facing::AlongEmitter;
  return layer;
}

// Many faint, overlapping lights, so that the glow shimmers.
ParticleSettings Aura() {
  ParticleSettings aura = Upright(Steady(Glow(kWhite, 620, 0.3f), 26));
  aura.aspect = 1.3f;
  aura.colorOverLifetime.alphaKeys = {{0, 0.1f}, {0.4f, 0.25f}, {1, 0}};
  return aura;
}

ParticleSettings Motes() {
  return Steady(Thrown(Burst(Pictures("star"), kWhite, 0, {30, 60}, {0.3f, 0.7f}), kEveryWay, {150, 480}, 2, 0.2f), 30);
}

// The blade's colour comes from the saber. The last three are where the blade leaves the hilt.
Layers ColoredLayers(float length) {
  return {AllAlong(Aura(), length, 0, 90),
          AllAlong(Upright(Arcs(kWhite, 70, {120, 180})), length, 58, 160),
          AllAlong(Arcs(kWhite, 30, {80, 130}), length, 36, 90),
          AllAlong(Motes(), length, 20, 30),
          Steady(Glow(kWhite, 300, 0.1f), 20),
          Glow(kWhite, 900, 0.25f),
          Sparks(kWhite, 22, 75, {0.2f, 0.45f})};
}

// The effects hang under the blade, and so grow out of the hilt with it.
void AddBlade(Saber& saber, SceneObject& blade, const SaberDesign& design) {
  const float length = design.bladeLength;
  SceneObject& effects = blade.AddChild("electicFx");
  effects.SetLocalRotation(FromEuler({kAlongBlade, 0, design.bladeLean}));
  const ParticleSettings whiteArcs = AllAlong(Upright(Arcs(kWhite, 40, {100, 160})), length, 48, 150);
  saber.lightSaber.emplace_back(blade);
  saber.electicFx.emplace_back(AddEffect(effects, whiteArcs, ColoredLayers(length)));
  for (const auto& layer : effects.Children()) {
    auto& emitter = layer->Get<ParticleEmitter>();
    emitter.settings.followsEmitter = true;
    saber.effectColor.emplace_back(emitter);
  }
}

void BuildSaber(SceneObject& root, const SaberDesign& design) {
  Model& model = *design.model;
  model.BuildUnder(AddScreenFit(root));
  Saber& saber = root.Add<Saber>();
  saber.saberColor = design.color;
  saber.intensityGlow = design.intensityGlow;
  saber.intensitySaber = design.intensitySaber;
  saber.glowMaterial = {&model.SharedMaterial("BladeHalo"), &model.SharedMaterial("HiltGlow")};
  saber.saberGlowMaterial = {&model.SharedMaterial("BladeCore")};
  while (SceneObject* blade = root.FindDescendant("Blade" + std::to_string(saber.lightSaber.size()))) {
    AddBlade(saber, *blade, design);
  }
}

}  // namespace

void LoadSabers(const DataValue& data, DataTextureSkin& catalogue) {
  const ModelNeeds needs{.nodes = {"Blade0"}, .materials = {"BladeHalo", "HiltGlow", "BladeCore"}};
  for (const DataValue& entry : data["sabers"].Items(1)) {
    const SaberDesign design{.model = &LoadItemModel(entry, needs),
                             .bladeLength = entry["bladeLength"].Float(1, kLongestBlade),
                             .bladeLean = entry["bladeLean"].Float(-kSteepestLean, kSteepestLean),
                             .color = entry["saberColor"].HtmlColor(),
                             .intensityGlow = entry["intensityGlow"].Float(0, kHighestIntensity),
                             .intensitySaber = entry["intensitySaber"].Float(0, kHighestIntensity)};
    catalogue.saberIcon.push_back(entry["icon"].LoadSprite());
    catalogue.saberPrefab.emplace_back("Saber", [design](SceneObject& root) { BuildSaber(root, design); });
  }
}

}  // namespace Halcyra::Content
