// A light saber's model. Its blades slide out of the hilt, and all that glows takes one colour.
#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Halcyra {

class Material;
class ParticleEmitter;

class Saber final : public Component {
 public:
  // The blades. The local z scale of each is its length, from 0 to 1.
  std::vector<Handle<SceneObject>> lightSaber;
  // Shared by every copy of the template.
  std::vector<Material*> glowMaterial;
  std::vector<Material*> saberGlowMaterial;
  std::vector<Handle<ParticleEmitter>> electicFx;
  std::vector<Handle<ParticleEmitter>> effectColor;
  Color saberColor{1, 0, 0, 1};
  // A material's emission is the colour times two to the power of its list's intensity.
  float intensityGlow = 6.5f;
  float intensitySaber = 5.5f;
  // Seconds that a blade takes to slide.
  float timeScale = 0.25f;

  // From the request on, not from the end of the slide.
  bool IsOpening() const { return isOpening; }

  void StartInput();
  // Every lit frame. The effects run by themselves.
  void IsInputing() {}
  void EndInput();
  // Blades out, without effects.
  void StartInput3D();
  void OnChangeColor(Color color);
  void ChangeColorEditor() { OnChangeColor(saberColor); }
  void ScaleSaber(bool isOn);
  void ResetSaber();
  void PlayFx(bool state);

 protected:
  void OnEnable() override;

 private:
  bool isOpening = false;
};

}  // namespace Halcyra
