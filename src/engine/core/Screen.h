// The host's screen, and where the canvas lies on it. The canvas is centred on the world's origin and seen through
// an orthographic camera that looks along +z.
#pragma once

#include "engine/core/Ambient.h"
#include "engine/core/Math.h"

namespace Halcyra {

inline constexpr float kCanvasWidth = 1080;
inline constexpr float kMinCanvasHeight = 1920;
inline constexpr float kMaxCanvasHeight = 2520;
inline constexpr float kWorldUnitsPerCanvasUnit = 0.0075f;

class Screen final : public Ambient<Screen> {
 public:
  Screen() { Resize({kCanvasWidth, kMinCanvasHeight}); }

  // For the host. The insets keep clear of a notch and the like. All in pixels.
  void Resize(Vec2 size, Insets unsafe = {});

  Vec2 PixelSize() const { return pixelSize; }
  // The pixels that the canvas covers; the rest is letterboxed.
  Rect Viewport() const { return viewport; }
  Vec2 CanvasSize() const { return canvasSize; }
  // In canvas units.
  Insets SafeInsets() const { return safeInsets; }
  float PixelsPerCanvasUnit() const { return pixelsPerCanvasUnit; }

  Vec2 PixelToWorld(Vec2 pixel) const;
  Vec2 WorldToPixel(Vec2 point) const;

 private:
  Vec2 pixelSize{0};
  Rect viewport;
  Vec2 canvasSize{0};
  Insets safeInsets;
  float pixelsPerCanvasUnit = 1;
};

}  // namespace Halcyra
