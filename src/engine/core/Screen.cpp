/*
 * Fits a canvas of fixed width and limited height into the host's pixels and centres it. Resize
 * derives all the fields together, and the two conversions undo each other because they share its
 * scale and viewport.
 */
#include "engine/core/Screen.h"

namespace Halcyra {

void Screen::Resize(Vec2 size, Insets unsafe) {
  // At least one pixel each way, so the scale that is divided by later is never zero.
  pixelSize = glm::max(size, 1.0f);
  pixelsPerCanvasUnit = glm::min(pixelSize.x / kCanvasWidth, pixelSize.y / kMinCanvasHeight);
  // A screen of 1080 by 2700 has scale 1 and a height clamped to 2520, which leaves bars of 90
  // pixels above and below.
  canvasSize = {kCanvasWidth, glm::clamp(pixelSize.y / pixelsPerCanvasUnit, kMinCanvasHeight, kMaxCanvasHeight)};

  const Vec2 bars = glm::max((pixelSize - canvasSize * pixelsPerCanvasUnit) * 0.5f, 0.0f);
  viewport = {bars, pixelSize - bars};
  // Only what reaches past the bar counts: an inset of 100 pixels behind a bar of 90 leaves 10.
  const auto beyond = [this](float inset, float bar) { return glm::max(inset - bar, 0.0f) / pixelsPerCanvasUnit; };
  safeInsets = {beyond(unsafe.left, bars.x), beyond(unsafe.bottom, bars.y), beyond(unsafe.right, bars.x),
                beyond(unsafe.top, bars.y)};
}

Vec2 Screen::PixelToWorld(Vec2 pixel) const {
  return (pixel - viewport.Centre()) / pixelsPerCanvasUnit * kWorldUnitsPerCanvasUnit;
}

Vec2 Screen::WorldToPixel(Vec2 point) const {
  return point / kWorldUnitsPerCanvasUnit * pixelsPerCanvasUnit + viewport.Centre();
}

}  // namespace Halcyra
