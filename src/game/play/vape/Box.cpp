/*
 * Tints the fire button's glow while keeping the image's own alpha, and paints the default colour
 * on start if the cached juice is the default one.
 */
#include "game/play/vape/Box.h"

#include "engine/ui/Image.h"
#include "game/play/vape/Vape.h"

namespace Halcyra {

void Box::OnStart() {
  if (cacheOldJuiceIdOfVape == kDefaultJuiceId) ChangeColor(kDefaultJuiceColor);
}

void Box::Init(Vape& vape, int oldID) {
  currentVape = vape;
  cacheOldJuiceIdOfVape = oldID;
}

void Box::ChangeColor(Color newColor) { imgBtnFireCoat->color = WithAlpha(newColor, imgBtnFireCoat->color.a); }

}  // namespace Halcyra
