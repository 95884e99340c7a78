#pragma once

#include "engine/scene/Component.h"
#include "game/play/vape/JuiceColor.h"

namespace Halcyra {

class Image;
class Vape;

// The body of a vape.
class Box final : public Component {
 public:
  // The glow of the fire button, shown while the player draws.
  Handle<Image> imgBtnFireCoat;
  bool haveCustomSizeTank = false;

  // `oldID` is the juice that the vape already holds.
  void Init(Vape& vape, int oldID);
  void ChangeColor(Color newColor);

 protected:
  void OnStart() override;

 private:
  Handle<Vape> currentVape;
  int cacheOldJuiceIdOfVape = kDefaultJuiceId;
};

}  // namespace Halcyra
