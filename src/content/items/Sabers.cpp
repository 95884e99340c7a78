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
// Turns an emitter's up axis along the blade.
constexpr Vec3 kAlongBlade{90, 0, 0};
// Towards the viewer, clear of the core.
constexpr float kArcLift = -40;

struct SaberDesign {
  Model* model;
  float bladeLength;
  Color color;
  float intensityGlow;
  float intensitySaber;
};

// Rates are given for 1000 units of blade. `margin` keeps a layer's sprites from reaching past the blade's ends.
ParticleSettings AllAlong(ParticleSettings layer, float length, Vec2 reachAndMargin) {
  layer.rate *= length / 1000;
  layer.birthCentre = {0, length / 2, kArcLift};
  layer.birthExtents = {reachAndMargin.x, length / 2 - reachAndMargin.y, 0};
  return layer;
}

ParticleSettings Upright(ParticleSettings layer) {
  layer.facing = Facing::AlongEmitter;
  return layer;
}

Layers ColoredLayers(float length) {
  const ParticleSettings motes =
      Thrown(Burst(Pictures("star"), kWhite, 0, {22, 46}, {0.3f, 0.7f}), 180, {80, 330}, 2, 0.2f);
  return {AllAlong(Upright(Arcs(kWhite, 60, {110, 170})), length, {46, 150}),
          AllAlong(Arcs(kWhite, 26, {70, 120}), length, {30, 80}), AllAlong(Steady(motes, 30), length, {20, 30}),
          Steady(Glow(kWhite, 300, 0.1f), 20)};
}

// The effects hang under the blade, and so grow out of the hilt with it.
void AddBlade(Saber& saber, SceneObject& blade, float length) {
  SceneObject& effects = blade.AddChild("electicFx");
  effects.SetLocalRotation(FromEuler(kAlongBlade));
  const ParticleSettings whiteArcs = AllAlong(Upright(Arcs(kWhite, 34, {90, 150})), length, {36, 140});
  saber.lightSaber.emplace_back(blade);
  saber.electicFx.emplace_back(AddEffect(effects, whiteArcs, ColoredLayers(length)));
  for (const auto& layer : effects.Children()) saber.effectColor.emplace_back(layer->Get<ParticleEmitter>());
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
    AddBlade(saber, *blade, design.bladeLength);
  }
}

}  // namespace

void LoadSabers(const DataValue& data, DataTextureSkin& catalogue) {
  for (const DataValue& entry : data["sabers"].Items(1)) {
    const SaberDesign design{.model = &LoadItemModel(entry, {"Blade0"}),
                             .bladeLength = entry["bladeLength"].Float(1, kLongestBlade),
                             .color = entry["saberColor"].HtmlColor(),
                             .intensityGlow = entry["intensityGlow"].Float(0, kHighestIntensity),
                             .intensitySaber = entry["intensitySaber"].Float(0, kHighestIntensity)};
    catalogue.saberIcon.push_back(entry["icon"].LoadSprite());
    catalogue.saberPrefab.emplace_back("Saber", [design](SceneObject& root) { BuildSaber(root, design); });
  }
}

}  // namespace Halcyra::Content
