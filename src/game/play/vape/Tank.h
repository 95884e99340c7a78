#pragma once

#include "engine/scene/SceneObject.h"
#include "game/play/vape/JuiceColor.h"

namespace Halcyra {

class Image;
class MeshRenderer;
class Vape;

// The tank of a vape. It shows the juice twice, in a flat gauge and behind its glass, and wears a random drip tip.
class Tank final : public Component {
 public:
  Handle<Image> imgJuice;
  // It rises along its local z. Its parent holds the drip tip.
  Handle<MeshRenderer> juiceRenderer;

  // `oldID` is the juice that the vape already holds.
  void Init(Vape& vape, int oldID);
  void InitTip();
  void ChangeColor(Color newColor);
  void ChangeJuiceEnergy(float ratio);

 protected:
  void OnStart() override;

 private:
  void Paint(Color color, float juiceAlpha);

  Handle<Vape> currentVape;
  Handle<SceneObject> currentTip;
  int cacheOldJuiceIdOfVape = kDefaultJuiceId;
};

}  // namespace Halcyra
