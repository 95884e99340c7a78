/*
 * Joins the display's refreshes to the game's fixed frame rate: the pacer says how many frames are
 * due, the phone and engine step through them, and the renderer draws once.
 */
#include "hosts/common/LiveGame.h"

#include "engine/core/Screen.h"
#include "hosts/common/LivePhone.h"

namespace Halcyra {

void LiveGame::Resize(Vec2 size, Insets unsafe) {
  Screen::Current().Resize(size, unsafe);
  pacer.Restart();
}

void LiveGame::SetInBackground(bool inBackground) {
  // A repeated notice must not restart the pacer or let go of the shake key.
  if (inBackground == isInBackground) return;
  isInBackground = inBackground;
  phone.HoldShakeKey(false);
  app.GetEngine().SetInBackground(inBackground);
  pacer.Restart();
}

bool LiveGame::Refresh(double nowSeconds) {
  if (isInBackground) return false;
  Engine& engine = app.GetEngine();
  const float frameSeconds = 1 / static_cast<float>(engine.targetFrameRate);
  const int dueFrames = pacer.TakeDueFrames(nowSeconds, engine.targetFrameRate);
  if (dueFrames == 0) return false;

  // With 3 frames due, the first two get no picture to fill, and only the third is drawn.
  for (int frame = 1; frame <= dueFrames; ++frame) {
    phone.Step(frameSeconds);
    engine.Frame(frameSeconds, frame == dueFrames ? &picture : nullptr);
  }
  renderer.Draw(picture);
  return true;
}

}  // namespace Halcyra
