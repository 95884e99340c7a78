/*
 * Sizes canvases and safe areas from the current screen's measurements.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Screen.h"
#include "engine/scene/SceneObject.h"

namespace Halcyra {

void Canvas::AddTo(SceneObject& object, int order) {
  object.SetLocalScale(kWorldUnitsPerCanvasUnit);
  object.Add<Canvas>().Fit();
  object.Add<SortingLayer>(order);
  // Must come after the sorting layer, which turns touches off for the subtree.
  object.Add<TouchReceiver>();
}

void Canvas::Fit() { Owner().SetSizeDelta(Screen::Current().CanvasSize()); }

void SafeArea::Fit() { Owner().Stretch(Screen::Current().SafeInsets()); }

}  // namespace Halcyra
