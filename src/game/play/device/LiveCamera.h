#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace Halcyra {

class AspectFitter;
class CameraTexture;
class Image;
class RawImage;
struct Sprite;

// Shows the rear camera's picture as the background of the play screen that was shown last.
class LiveCamera final : public Component {
 public:
  // The button's icon while the camera plays and while it is stopped.
  const Sprite* btnOn = nullptr;
  const Sprite* btnOff = nullptr;

  static Handle<LiveCamera> Instance() { return instance; }

  // The button's image is optional.
  void SetLiveBackground(Handle<RawImage> liveBg, Handle<AspectFitter> aspect, Handle<Image> btnImg);
  void ToggleCam() { ChangeCam(!camPlaying); }
  void PlayCamera();
  void StopCamera();

 protected:
  void OnWake() override { instance = this; }
  void OnStart() override { StopCamera(); }
  void OnFrame() override;

 private:
  static inline Handle<LiveCamera> instance;

  void ChangeCam(bool state);
  void SetPlaying(bool playing);
  bool WasRefused() const;

  std::shared_ptr<CameraTexture> backCam;
  bool camPlaying = false;
  Handle<RawImage> background;
  Handle<AspectFitter> fit;
  Handle<Image> btnToggleImge;
};

}  // namespace Halcyra
