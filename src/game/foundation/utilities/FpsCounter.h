#pragma once

#include "engine/scene/Component.h"

namespace Halcyra {

class Text;

inline namespace Utilities {

// Shows the frame rate in a label.
class FpsCounter final : public Component {
 public:
  Handle<Text> fpsCounter;
  float m_refreshTime = 0.5f;

 protected:
  void OnFrame() override;

 private:
  int m_frameCounter = 0;
  float m_timeCounter = 0;
  float m_lastFramerate = 0;
};

}  // namespace Utilities
}  // namespace Halcyra
