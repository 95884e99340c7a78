#pragma once

#include "engine/scene/Component.h"

namespace Halcyra {

// Both move an object to an anchored x, in place of any move that it was making.
void SlideTo(SceneObject& panel, float x);
void SnapTo(SceneObject& panel, float x);

// Slides its object in from an edge of the screen and out again. The last request wins.
class SlidingPanel final : public Component {
 public:
  // Anchored x positions.
  float parkedX = 0;
  float openX = 0;

  // From the request on, not from the end of the slide.
  bool IsOpen() const { return isOpen; }

  void Open();
  void Close();
  // Shut at once.
  void Park();

 private:
  bool isOpen = false;
};

}  // namespace Halcyra
