#pragma once

#include "engine/scene/Component.h"

namespace Halcyra {

class Image;
class WebAssets;

// Keeps the start-up's loading bar from running ahead of the main pack while that is on its way, so that on a slow
// connection the bar follows the download instead of resting where the start-up waits for it. Only what is drawn is
// held back: the bar's own fill is put back before anything reads it, and once the pack has arrived it shows again.
// It goes on the bar's object, and ends with it.
class LoadingBarDownload final : public Component {
 public:
  explicit LoadingBarDownload(const WebAssets& assets) : assets(assets) {}

 protected:
  void OnWake() override;
  void OnFrame() override;
  void OnLateFrame() override;

 private:
  const WebAssets& assets;
  Image* bar = nullptr;
  float ownFill = 0;
  float heldFill = 0;
  bool isHeldBack = false;
};

}  // namespace Halcyra
