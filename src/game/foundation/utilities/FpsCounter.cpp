/*
 * Averages the frame rate over windows of at least m_refreshTime, and shows the last average until
 * the next is ready.
 */
#include "game/foundation/utilities/FpsCounter.h"

#include <fmt/core.h>

#include "engine/ui/Text.h"

namespace Halcyra::inline Utilities {

void FpsCounter::OnFrame() {
  if (m_timeCounter < m_refreshTime) {
    m_timeCounter += FrameTime();
    ++m_frameCounter;
  } else {
    // The frame that closes a window adds neither its time nor itself to the count. Thirty frames
    // in 0.5 seconds give 60.
    m_lastFramerate = static_cast<float>(m_frameCounter) / m_timeCounter;
    m_frameCounter = 0;
    m_timeCounter = 0;
  }
  fpsCounter->text = fmt::format("{}", m_lastFramerate);
}

}  // namespace Halcyra::inline Utilities
