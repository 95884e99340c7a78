#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Component.h"

namespace Halcyra {

class AspectFitter;
class CameraTexture;
class RawImage;
class LiveTexture;

// Shows the front or the rear camera in one view, for as long as it is enabled.
class PhoneCamera final : public Component {
 public:
  Handle<RawImage> background;
  Handle<AspectFitter> fit;

  void ChangeCam(bool front);
  void ToggleCam() { ChangeCam(!isFront.value_or(true)); }

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  bool camAvailable = false;
  std::shared_ptr<CameraTexture> backCam;
  std::shared_ptr<LiveTexture> defaultBackground;
  std::optional<bool> isFront;
};

}  // namespace Halcyra
