/*
 * Builds the templates for rackets and flies, and the pooled effects of a zap. The two load
 * functions read the data entries and prepare models, sounds and effects up front; the lambdas
 * that they store assemble a new object each time a template is used. Spark and smoke layers are
 * designed at their size on screen and then shrunk, to make up for the scale that their emitters
 * are given in play.
 */
#include "content/items/Rackets.h"

#include "content/items/ItemModel.h"
#include "content/items/Particles.h"
#include "content/kit/Pulse.h"
#include "content/kit/Ui.h"
#include "engine/animation/Animator.h"
#include "engine/assets/DataFile.h"
#include "engine/assets/Model.h"
#include "engine/physics/Collider.h"
#include "game/core/DataTextureSkin.h"
#include "game/play/racket/Fly.h"
#include "game/play/racket/Racket.h"

namespace Halcyra::Content {
namespace {

constexpr Vec3 kHeadCentre{0, 375, 0};
// Just in front of the wires.
constexpr Vec3 kFacePosition{0, 0, -40};
// With a fly's own radius it covers the round mesh, and it is deep enough for every depth that they fly at.
constexpr Vec3 kZapBox{400, 400, 700};
constexpr float kFlyRadius = 40;
constexpr float kCoatSize = 1150;

constexpr Color kZapBlue = Rgb(0x6FC3FF);
constexpr Color kZapEmber = Rgb(0xFFA838);
constexpr Color kZapFlare = Rgb(0xFF5A10, 0.5f);
constexpr Color kSoot = Rgb(0x8E89A0, 0.7f);
// The middle of the scales that the game gives each effect.
constexpr float kUsualSparkScale = 80;
constexpr float kUsualSmokeScale = 400;

// For an emitter that will be scaled up by `scale`.
ParticleSettings Shrunk(ParticleSettings layer, float scale) {
  // Only what is measured in lengths is divided; lifetimes, counts and drag stay. A flash 420
  // wide, shrunk for a scale of 80, becomes 5.25, which that scale brings back to 420.
  layer.size = {layer.size.min / scale, layer.size.max / scale};
  layer.speed = {layer.speed.min / scale, layer.speed.max / scale};
  layer.acceleration /= scale;
  layer.turbulence /= scale;
  return layer;
}

// Lights add up, so those that start from one point show only once they have drawn apart. Otherwise they make white.
ParticleSettings ShownOnceApart(ParticleSettings layer, float shareOfLife) {
  // Replaces the keys that Burst set, which start at full strength. With a share of 0.5 the light
  // peaks halfway through its life; the share must lie between 0 and 1 to keep the keys in order.
  layer.colorOverLifetime.alphaKeys = {{0, 0}, {shareOfLife, 1}, {1, 0}};
  return layer;
}

Layers ZapLayers() {
  ParticleSettings forks = Burst(Pictures("arc", 3), kZapBlue, 5, {90, 140}, {0.1f, 0.22f});
  forks.aspect = 2;
  forks.facing = Facing::AlongMotion;
  ParticleSettings embers = Sparks(kZapEmber, 20, kEveryWay, {0.4f, 0.9f});
  embers.size = {44, 72};
  embers.acceleration.y = -2200;
  return {Thrown(Burst(Pictures("ring"), WithAlpha(kZapBlue, 0.6f), 1, {90, 90}, {0.2f, 0.2f}), 0, {}, 0, 4.5f),
          Burst(Pictures("star"), kZapEmber, 1, {260, 320}, {0.1f, 0.14f}),
          ShownOnceApart(Thrown(forks, kEveryWay, {1300, 2000}, 10, 1.2f), 0.5f),
          ShownOnceApart(Thrown(embers, kEveryWay, {700, 2000}, 3.5f, 0.4f), 0.2f)};
}

ObjectTemplate SparkTemplate() {
  Layers layers = ZapLayers();
  // The layers need the same division as the flash, because their emitters are children of the
  // root and take on its scale.
  for (ParticleSettings& layer : layers) layer = Shrunk(layer, kUsualSparkScale);
  return PooledEffect("ZapFx", Shrunk(Glow(kZapFlare, 420, 0.14f), kUsualSparkScale), layers);
}

// It comes up as the flash dies down.
ObjectTemplate SmokeTemplate() {
  ParticleSettings smoke = Thrown(Mist(kSoot, 10, {0.9f, 1.6f}), kEveryWay, {160, 560}, 3, 2.4f);
  smoke.size = {110, 160};
  smoke.acceleration.y = 420;
  // Replaces the keys that Mist set. Full strength comes at a fifth of the life, 0.18 to 0.32 s,
  // by which time the flash of 0.14 s has ended.
  smoke.colorOverLifetime.alphaKeys = {{0.04f, 0}, {0.2f, 1}, {0.5f, 0.6f}, {1, 0}};
  return PooledEffect("SmokeFx", Shrunk(smoke, kUsualSmokeScale), {});
}

ParticleSettings Scattered(ParticleSettings layer, float reach, Vec3 centre = Vec3(0)) {
  layer.birthCentre = centre;
  layer.birthExtents = {reach, reach, 0};
  return layer;
}

// The coloured arcs are born in a ring of patches, which fills the round mesh evenly and keeps them inside its frame.
ParticleEmitter& AddCrackle(SceneObject& face, Color color) {
  constexpr int kPatches = 6;
  constexpr float kPatchDistance = 150;
  // A count of 0 is enough here, because Steady replaces both the burst and the cap.
  const ParticleSettings sparks = Sparks(glm::mix(color, kWhite, 0.6f), 0, kEveryWay, {0.12f, 0.3f});
  const ParticleSettings flares = Burst(Pictures("star"), kWhite, 0, {60, 140}, {0.05f, 0.1f});
  Layers layers{Scattered(Steady(flares, 40), 180), Scattered(Steady(sparks, 40), 170)};
  for (int patch = 0; patch < kPatches; ++patch) {
    // Turns the up vector in steps of 60 degrees, so patch 0 lies above the centre and patch 3
    // straight below it, each 150 away.
    const Vec3 way = AngleAxis(360.0f * static_cast<float>(patch) / kPatches, kForward) * kUp;
    layers.push_back(Scattered(Arcs(color, 30, {110, 160}), 36, way * kPatchDistance));
  }
  // The wide white arcs are the root emitter. The other eight layers, two scattered ones and six
  // patches, become its children and play with it.
  return AddEffect(face.AddChild("electicFx"), Scattered(Arcs(kWhite, 32, {170, 240}), 80), layers);
}

void BuildRacket(SceneObject& root, Model& model, Color color, const ObjectTemplate& spark) {
  SceneObject& fit = AddScreenFit(root);
  model.BuildUnder(fit);
  SceneObject& head = fit.AddChild("parentFx");
  head.SetLocalPosition(kHeadCentre);
  SceneObject& face = head.AddChild("Face");
  face.SetLocalPosition(kFacePosition);
  auto coat = Ui().Picture(face, "imgBtnFireCoat", "glow").Size(kCoatSize).Tint(WithAlpha(color, 0.45f));
  coat.Additive().With<Pulse>(0.05f, 0.11f).Hidden()->isInModel = true;

  Racket& racket = root.Add<Racket>();
  racket.imgBtnFireCoat = coat;
  racket.electicFx = AddCrackle(face, color);
  racket.parentFx = head;
  racket.zapFxPrefab = spark;
  racket.colliderBug = head.Add<BoxCollider>();
  racket.colliderBug->size = kZapBox;
  // The box starts switched off, and nothing here turns it on.
  racket.colliderBug->SetEnabled(false);
}

Template<Fly> FlyTemplate(const DataValue& entry, const ObjectTemplate& spark, const ObjectTemplate& smoke) {
  // The captures are evaluated once, when the template is made, so the model and the sound load
  // then and not when a fly appears. The model is held by reference and must outlive the template.
  return {"Fly", [&model = LoadItemModel(entry, {.animations = {"Flap"}}), buzz = entry["clipFly"].LoadSound(),
                  isFly = entry["isFly"].Bool(), spark, smoke](SceneObject& root) {
            model.BuildUnder(root);
            root.Add<Animator>().AddLoop(model.Animation("Flap"));
            Fly& fly = root.Add<Fly>();
            fly.trigger = root.Add<SphereTrigger>();
            fly.trigger->radius = kFlyRadius;
            fly.clipFly = buzz;
            fly.isFly = isFly;
            fly.zapFxPrefab = spark;
            fly.smokePrefab = smoke;
          }};
}

}  // namespace

void LoadRackets(const DataValue& data, DataTextureSkin& catalogue) {
  const ObjectTemplate spark = SparkTemplate();
  for (const DataValue& entry : data["rackets"].Items(1)) {
    // Icon and prefab are added in the same pass, which keeps the two lists in step.
    catalogue.racketIcon.push_back(entry["icon"].LoadSprite());
    catalogue.racketPrefab.emplace_back(
        "Racket", [&model = LoadItemModel(entry), color = entry["arcColor"].HtmlColor(), spark](SceneObject& root) {
          BuildRacket(root, model, color, spark);
        });
  }
}

std::pair<Template<Fly>, Template<Fly>> LoadFlies(const DataValue& data) {
  const ObjectTemplate spark = SparkTemplate();
  const ObjectTemplate smoke = SmokeTemplate();
  const std::vector<DataValue> kinds = data["flies"].Items(2);
  // The order in the data decides which kind comes first in the pair; at() throws if an entry is
  // absent.
  return {FlyTemplate(kinds.at(0), spark, smoke), FlyTemplate(kinds.at(1), spark, smoke)};
}

}  // namespace Halcyra::Content
