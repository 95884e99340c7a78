#pragma once

#include "engine/platform/Cameras.h"
#include "engine/render/AssetId.h"

namespace Halcyra {

// A picture that may change from frame to frame.
class LiveTexture {
 public:
  virtual ~LiveTexture() = default;

  virtual CameraFrame Latest() const = 0;
  // Its frames' serial numbers tell them apart only for as long as this stays the same.
  AssetId Id() const { return id; }

 protected:
  AssetId id = NewAssetId();
};

}  // namespace Halcyra
