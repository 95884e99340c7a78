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
constexpr float kCoatSize = 980;

constexpr Color kZapBlue = Rgb(0x6FC3FF);
constexpr Color kZapEmber = Rgb(0xFFC85A);
constexpr Color kSoot = Rgb(0xB4B0C4, 0.6f);
// The middle of the scales that the game gives each effect.
constexpr float kUsualSparkScale = 80;
constexpr float kUsualSmokeScale = 400;

// For an emitter that will be scaled up by `scale`.
ParticleSettings Shrunk(ParticleSettings layer, float scale) {
  layer.size = {layer.size.min / scale, layer.size.max / scale};
  layer.speed = {layer.speed.min / scale, layer.speed.max / scale};
  layer.acceleration /= scale;
  layer.turbulence /= scale;
  return layer;
}

ObjectTemplate SparkTemplate() {
  ParticleSettings forks =
      Thrown(Burst(Pictures("arc", 3), kWhite, 7, {80, 130}, {0.08f, 0.2f}), 180, {700, 1300}, 9, 1.2f);
  forks.aspect = 2;
  forks.facing = Facing::AlongMotion;
  ParticleSettings embers = Thrown(Sparks(kZapEmber, 30, 0, {0.3f, 0.7f}), 180, {600, 1900}, 3.5f, 0.3f);
  embers.acceleration.y = -2200;
  Layers layers{Thrown(Burst(Pictures("ring"), kZapBlue, 1, {90, 90}, {0.22f, 0.22f}), 0, {}, 0, 4.5f),
                Burst(Pictures("star"), kWhite, 2, {280, 380}, {0.1f, 0.16f}), forks, embers};
  for (ParticleSettings& layer : layers) layer = Shrunk(layer, kUsualSparkScale);
  return PooledEffect("ZapFx", Shrunk(Glow(kZapEmber, 620, 0.22f), kUsualSparkScale), layers);
}

ObjectTemplate SmokeTemplate() {
  ParticleSettings smoke = Thrown(Mist(kSoot, 8, {0.8f, 1.4f}), 180, {80, 380}, 3, 2.4f);
  smoke.acceleration.y = 620;
  smoke.colorOverLifetime.alphaKeys = {{0, 0}, {0.15f, 1}, {1, 0}};
  return PooledEffect("SmokeFx", Shrunk(smoke, kUsualSmokeScale), {});
}

ParticleSettings OverMesh(ParticleSettings layer, float reach) {
  layer.birthExtents = {reach, reach, 0};
  return layer;
}

ParticleEmitter& AddCrackle(SceneObject& face, Color color) {
  const ParticleSettings sparks =
      Thrown(Sparks(glm::mix(color, kWhite, 0.6f), 0, 0, {0.12f, 0.3f}), 180, {400, 1200}, 4, 0.4f);
  const ParticleSettings flares = Burst(Pictures("star"), kWhite, 0, {50, 130}, {0.05f, 0.1f});
  return AddEffect(face.AddChild("electicFx"), OverMesh(Arcs(color, 110, {170, 240}), 70),
                   {OverMesh(Arcs(kWhite, 70, {100, 170}), 125), OverMesh(Steady(flares, 40), 180),
                    OverMesh(Steady(sparks, 50), 170)});
}

void BuildRacket(SceneObject& root, Model& model, Color color, const ObjectTemplate& spark) {
  SceneObject& fit = AddScreenFit(root);
  model.BuildUnder(fit);
  SceneObject& head = fit.AddChild("parentFx");
  head.SetLocalPosition(kHeadCentre);
  SceneObject& face = head.AddChild("Face");
  face.SetLocalPosition(kFacePosition);
  auto coat = Ui().Picture(face, "imgBtnFireCoat", "glow").Size(kCoatSize).Tint(WithAlpha(color, 0.8f));
  coat.Additive().With<Pulse>(0.05f, 0.11f).Hidden()->isInModel = true;

  Racket& racket = root.Add<Racket>();
  racket.imgBtnFireCoat = coat;
  racket.electicFx = AddCrackle(face, color);
  racket.parentFx = head;
  racket.zapFxPrefab = spark;
  racket.colliderBug = head.Add<BoxCollider>();
  racket.colliderBug->size = kZapBox;
  racket.colliderBug->SetEnabled(false);
}

Template<Fly> FlyTemplate(const DataValue& entry, const ObjectTemplate& spark, const ObjectTemplate& smoke) {
  return {"Fly", [&model = LoadItemModel(entry), buzz = entry["clipFly"].LoadSound(), isFly = entry["isFly"].Bool(),
                  spark, smoke](SceneObject& root) {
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
  return {FlyTemplate(kinds.at(0), spark, smoke), FlyTemplate(kinds.at(1), spark, smoke)};
}

}  // namespace Halcyra::Content
