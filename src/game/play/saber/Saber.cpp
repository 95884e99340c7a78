/*
 * Turns requests to light or put out the saber into blade tweens along local z, particle playback
 * and emission colours. Enabling it snaps the blades to zero length and then repaints the glow in
 * saberColor.
 */
#include "game/play/saber/Saber.h"

#include <cmath>

#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace Halcyra {
namespace {

constexpr Vec3 kRetractedScale{1, 1, 0};

// Kept on purpose: the materials are the model's shared ones, so every copy of the saber changes with them.
void SetEmission(const std::vector<Material*>& materials, Color color, float intensity) {
  // With the default intensities the factor is about 90.5 for the glow list (2 to the power 6.5)
  // and half that, about 45.3, for the saber list.
  for (Material* material : materials) material->SetColor("_EmissionColor", color * std::exp2(intensity));
}

}  // namespace

void Saber::OnEnable() {
  ResetSaber();
  OnChangeColor(saberColor);
}

void Saber::StartInput() {
  ScaleSaber(true);
  PlayFx(true);
}

void Saber::EndInput() {
  ScaleSaber(false);
  PlayFx(false);
}

void Saber::StartInput3D() {
  ScaleSaber(true);
  PlayFx(false);
}

void Saber::OnChangeColor(Color color) {
  SetEmission(glowMaterial, color, intensityGlow);
  SetEmission(saberGlowMaterial, color, intensitySaber);
  for (const Handle<ParticleEmitter>& effect : effectColor) effect->settings.startColor = color;
}

void Saber::ScaleSaber(bool isOn) {
  for (const Handle<SceneObject>& blade : lightSaber) {
    // A slide still running the other way would otherwise go on changing the same z scale.
    Tweens::Kill(*blade);
    Tweens::ScaleZ(*blade, isOn ? 1 : 0, timeScale);
  }
  isOpening = isOn;
}

void Saber::ResetSaber() {
  for (const Handle<SceneObject>& blade : lightSaber) {
    Tweens::Kill(*blade);
    blade->SetLocalScale(kRetractedScale);
  }
  isOpening = false;
}

void Saber::PlayFx(bool state) {
  for (const Handle<ParticleEmitter>& effect : electicFx) {
    if (state) {
      effect->Play();
    } else {
      effect->Stop();
      effect->Clear();
    }
  }
}

}  // namespace Halcyra
