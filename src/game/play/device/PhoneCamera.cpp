/*
 * Picks the first camera that faces the wanted way, plays it into the background and refits the
 * view every frame. Disabling stops the camera but keeps its texture, which enabling plays again.
 */
#include "game/play/device/PhoneCamera.h"

#include <algorithm>

#include "engine/platform/Platform.h"
#include "engine/render/CameraTexture.h"
#include "engine/ui/AspectFitter.h"
#include "engine/ui/RawImage.h"
#include "game/play/device/CameraView.h"

namespace Halcyra {

void PhoneCamera::OnStart() {
  defaultBackground = background->texture;
  ChangeCam(false);
}

void PhoneCamera::ChangeCam(bool front) {
  // isFront is empty until a camera has been played here, so OnStart's request for the rear one
  // gets past this.
  if (isFront == front) return;
  const std::vector<CameraDevice> devices = Platform::Current().cameras.Devices();
  const auto match = std::find_if(devices.begin(), devices.end(),
                                  [front](const CameraDevice& device) { return device.isFrontFacing == front; });
  if (match != devices.end()) {
    // A phone lends out one camera at a time.
    if (backCam) backCam->Stop();
    backCam = CameraView::MakeTexture(*match);
  }
  camAvailable = backCam && !devices.empty();
  if (!camAvailable) {
    background->color = kBlack;
    // isFront keeps its old value, so the same request can be tried again.
    return;
  }
  background->texture = backCam;
  backCam->Play();
  isFront = front;
}

void PhoneCamera::OnEnable() {
  if (backCam) backCam->Play();
}

void PhoneCamera::OnDisable() {
  if (backCam) backCam->Stop();
}

void PhoneCamera::OnFrame() {
  CameraView::Fit(*background, *fit, camAvailable ? backCam.get() : nullptr, isFront.value_or(false));
}

}  // namespace Halcyra
