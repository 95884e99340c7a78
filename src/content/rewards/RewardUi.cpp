/*
 * Composes larger reward widgets out of smaller ones: RibbonDialog uses Ribbon, Radiance uses
 * Glow, and Progress uses Row, Radiance and Gain. The methods keep no state of their own; they add
 * children to the parent they are given, and those that return a widget let the caller go on
 * sizing and placing it. Children added later lie in front, so the order of calls inside a method
 * is part of the picture.
 */
#include "content/rewards/RewardUi.h"

#include <utility>

#include "content/kit/PopIn.h"
#include "content/kit/Pulse.h"
#include "content/kit/Spin.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Sprite.h"
#include "game/screens/rewards/RewardProgress.h"

namespace Halcyra::Content {
namespace {

constexpr Insets kRibbonTextInsets{150, 78, 150, 28};
constexpr float kRibbonTextSize = 88;
constexpr float kRibbonOverhang = 84;
constexpr float kRaysOpacity = 0.55f;
constexpr float kSparkleSize = 64;
constexpr float kSparklePhaseStep = 0.37f;

constexpr float kProgressIconScale = 1.3f;
constexpr Color kSilhouette{0.08f, 0.05f, 0.22f, 0.9f};

}  // namespace

Widget<SceneObject> RewardUi::Row(SceneObject& parent, std::string name, float height) const {
  // The box has no size, so it acts as a bare point: children placed with At are measured from it.
  // In a parent 2000 high, a height of 0.64 puts the point 1280 above the bottom.
  return Group(parent, std::move(name)).Size(0).Anchor({0.5f, height}).At({0, 0});
}

Widget<Image> RewardUi::Ribbon(SceneObject& parent, std::string text, std::string_view sprite) const {
  auto ribbon = Picture(parent, "Ribbon", sprite).With<PopIn>();
  Title(ribbon, "Title", std::move(text)).Stretch(kRibbonTextInsets).FontSize(kRibbonTextSize);
  return ribbon;
}

Widget<Image> RewardUi::RibbonDialog(SceneObject& parent, Vec2 size, std::string title) const {
  auto panel = Dialog(parent, size, Theme::kBannerHeight);
  auto ribbon = Ribbon(panel, std::move(title));
  // The ribbon is wider than the panel by its padding on both sides, while its height stays that
  // of the sprite. The negative distance from the top pushes it out over the edge.
  ribbon.Size({size.x + 2 * Theme::kPanelPadding, ribbon->sprite->size.y}).Top(-kRibbonOverhang);
  return panel;
}

Widget<Text> RewardUi::Gain(SceneObject& parent, std::string name, float fontSize) const {
  // The box follows the font: at a size of 100 it is 400 wide and 140 high, so a caller that wants
  // larger text need not resize it.
  return Title(parent, std::move(name)).Size(Vec2(4, 1.4f) * fontSize).FontSize(fontSize).Tint(Theme::kGold).Hidden();
}

Widget<Image> RewardUi::Glow(SceneObject& parent, float size, Color color) const {
  return Picture(parent, "Glow", "glow").Size(size).Tint(color).Additive();
}

Widget<SceneObject> RewardUi::Radiance(SceneObject& parent, float size, Color color) const {
  auto radiance = Group(parent, "Radiance").Size(size);
  Glow(radiance, size, color);
  // The rays swap the caller's alpha for their own, so a faint glow does not dim them.
  Picture(radiance, "Rays", "rays").Size(size).Tint(WithAlpha(color, kRaysOpacity)).Additive().With<Spin>(24.0f);
  return radiance;
}

void RewardUi::Sparkles(SceneObject& parent, std::initializer_list<Vec2> places) const {
  float phase = 0;
  for (const Vec2 place : places) {
    // Stars in one call get the phases 0.37, 0.74, 1.11 and so on, which keeps neighbours from
    // pulsing in step. Each call starts again from zero.
    phase += kSparklePhaseStep;
    Picture(parent, "Sparkle", "sparkle").Size(kSparkleSize).At(place).Additive().With<Pulse>(0.6f, 1.7f, phase);
  }
}

void RewardUi::Confetti(SceneObject& parent) const {
  // An emitter has one start colour, so each colour gets its own. With a burst of 26 apiece, the
  // four together throw 104 pieces.
  for (const Color color : {Theme::kGold, Theme::kSpecialGunAccent, Theme::kSaberAccent, Theme::kVapeAccent}) {
    ParticleSettings& paper = parent.AddChild("Confetti").Add<ParticleEmitter>().settings;
    paper.sprites = {GetSprite("rounded")};
    paper.isInModel = false;
    paper.playsOnEnable = true;
    paper.burst = 26;
    paper.birthExtents = {120, 40, 0};
    paper.coneDegrees = 80;
    paper.speed = {500, 2100};
    paper.acceleration = {0, -900, 0};
    paper.drag = 2.4f;
    paper.turbulence = 420;
    paper.lifetime = {2.2f, 3.6f};
    paper.size = {14, 22};
    paper.aspect = 1.9f;
    paper.spin = {-420, 420};
    paper.startColor = color;
    // A piece stays opaque for the first 80 per cent of its life and then fades out: one that
    // lives 3 seconds starts to fade at 2.4.
    paper.colorOverLifetime.alphaKeys = {{0.8f, 1}, {1, 0}};
  }
}

Widget<UI::RewardProgress> RewardUi::Progress(SceneObject& parent, const DataRewardEndGame& rewards) const {
  auto root = Group(parent, "rewardProgress").Size(kProgressSize);
  auto& progress = root.Add<UI::RewardProgress>();
  progress.dataRewards = rewards;

  auto stage = Row(root, "Stage", 0.6f);
  Radiance(stage, kProgressSize.x, WithAlpha(Theme::kSaberAccent, 0.55f));
  // The silhouette lies behind the icon at the same place and scale, and shows wherever the icon
  // is not yet filled. Change the scale or position of one and the other must follow, or the
  // outlines come apart.
  progress.iconRewardBg = Frame(stage, "iconRewardBg", 0).Scale(kProgressIconScale).Tint(kSilhouette);
  progress.iconReward = Frame(stage, "iconReward", 0).Scale(kProgressIconScale);
  progress.iconReward->fill = Image::Fill::FromBottom;
  progress.txtCoinReward = Gain(stage, "txtCoinReward", Theme::kHeadlineSize).At({0, -240});

  auto bar = Bar(root, "imgProcessReward").Size({740, 92}).Bottom(Theme::kGap);
  progress.imgProcessReward = bar;
  progress.txtProcessReward = Label(bar, "txtProcessReward", "0%").Stretch();
  return {root, progress};
}

}  // namespace Halcyra::Content
