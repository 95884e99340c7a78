// One run of the game in real time, drawn into the current GL context. The host calls Refresh whenever its display can
// take a picture, and pushes touches to Input and takes sound from Mixer by itself.
#pragma once

#include "app/App.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "hosts/common/FramePacer.h"

namespace Halcyra {

class LivePhone;

class LiveGame final {
 public:
  // `phone` is the platform's. This and Refresh throw if an asset is missing or malformed.
  LiveGame(const Platform& platform, LivePhone& phone, Renderer::Gpu gpu)
      : phone(phone), renderer(gpu), app(platform) {}

  // In pixels. The next Refresh is sure to draw, since resizing has wiped the picture.
  void Resize(Vec2 size, Insets unsafe = {});

  void SetInBackground(bool inBackground);
  bool IsInBackground() const { return isInBackground; }

  // Runs the frames that are due and draws the last of them. False if none was.
  bool Refresh(double nowSeconds);

 private:
  LivePhone& phone;
  Renderer renderer;
  App app;
  DrawList picture;
  FramePacer pacer;
  bool isInBackground = false;
};

}  // namespace Halcyra
