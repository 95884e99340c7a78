// What the two components that show a camera have in common.
#pragma once

#include <memory>

namespace Halcyra {

class AspectFitter;
class CameraTexture;
class RawImage;
struct CameraDevice;

namespace CameraView {

// Asks for a picture as large as the screen.
std::shared_ptr<CameraTexture> MakeTexture(const CameraDevice& device);
// False for null, and until the first picture has come.
bool HasPicture(const CameraTexture* texture);
// Turns the picture upright and scales it to cover the screen. The view is black until there is a picture.
void Fit(RawImage& view, AspectFitter& fitter, const CameraTexture* texture, bool isMirrored);

}  // namespace CameraView
}  // namespace Halcyra
