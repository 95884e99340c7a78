#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/render/AssetId.h"
#include "engine/render/Bitmap.h"

namespace Halcyra {

// A picture that an Image or a particle shows. Assets owns it for the whole run.
struct Sprite {
  Vec2 size{0};   // In canvas units: one for each pixel of its file.
  Insets border;  // The edges that nine-slicing does not stretch.
  bool isOpaque = false;
  // Premultiplied. Only a renderer asks for them, so a run that draws nothing decodes nothing.
  std::function<Bitmap()> loadPixels;
  AssetId id = NewAssetId();
};

}  // namespace Halcyra
