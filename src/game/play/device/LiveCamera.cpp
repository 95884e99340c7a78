/*
 * Opens the first camera in the device list at the first play and shows its texture on the
 * background, which is refitted in each frame. Stopping keeps the texture for the next play, but a
 * refusal drops it, so that the next play asks for the devices again.
 */
#include "game/play/device/LiveCamera.h"

#include "engine/platform/Platform.h"
#include "engine/render/CameraTexture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/AspectFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/play/device/CameraView.h"

namespace Halcyra {

void LiveCamera::SetLiveBackground(Handle<RawImage> liveBg, Handle<AspectFitter> aspect, Handle<Image> btnImg) {
  background = liveBg;
  fit = aspect;
  btnToggleImge = btnImg;
}

void LiveCamera::ChangeCam(bool state) {
  if (state) {
    PlayCamera();
  } else {
    StopCamera();
  }
}

void LiveCamera::PlayCamera() {
  if (!background) return;
  if (!backCam) {
    const std::vector<CameraDevice> devices = Platform::Current().cameras.Devices();
    if (devices.empty()) {
      // Shown black, so that the press is seen to have done something; the button's icon stays off.
      background->color = kBlack;
      background->Owner().SetActive(true);
      // camPlaying is still false, so the next toggle tries to play again.
      return;
    }
    backCam = CameraView::MakeTexture(devices.front());
  }
  if (backCam->IsPlaying()) return;
  backCam->Play();
  SetPlaying(true);
}

void LiveCamera::StopCamera() {
  // This goes first, so that the background has let go of the texture before the camera stops.
  SetPlaying(false);
  if (backCam) backCam->Stop();
}

void LiveCamera::SetPlaying(bool playing) {
  camPlaying = playing;
  if (btnToggleImge) btnToggleImge->sprite = playing ? btnOn : btnOff;
  if (!background) return;
  background->texture = playing ? backCam : nullptr;
  background->Owner().SetActive(playing);
}

// A player who is asked for the camera answers after it has been opened.
bool LiveCamera::WasRefused() const {
  // A camera was listed when backCam was made, so an empty list now, with no picture yet, means a
  // refusal.
  return camPlaying && !CameraView::HasPicture(backCam.get()) && Platform::Current().cameras.Devices().empty();
}

void LiveCamera::OnFrame() {
  if (WasRefused()) {
    StopCamera();
    backCam.reset();
  }
  if (background) CameraView::Fit(*background, *fit, backCam.get(), false);
}

}  // namespace Halcyra
