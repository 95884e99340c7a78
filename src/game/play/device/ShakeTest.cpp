/*
 * Logs each frame's reading from the filter, and for a jolt that comes late enough after the last
 * shown one hangs a pooled text under the canvas.
 */
#include "game/play/device/ShakeTest.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/foundation/SimplePool.h"

namespace Halcyra {
namespace {

constexpr float kMinimumGap = 0.1f;

}  // namespace

void ShakeTest::OnFrame() {
  const bool isJolt = filter.Sample();
  const Vec3 reading = filter.Acceleration();
  Log::Info(fmt::format("Shakeeeeeeeeeee: ({:.2f}, {:.2f}, {:.2f})", reading.x, reading.y, reading.z));
  timer += FrameTime();
  if (isJolt && timer > kMinimumGap + kTimeTolerance) ShowShake();
}

void ShakeTest::ShowShake() {
  Log::Info(fmt::format("Shake event detected at time {:.3f}", Owner().GetWorld().clock.Time()));
  SceneObject& text = SimplePool::Spawn(textPrefabs);
  text.SetParent(&*canvasParent);
  text.SetLocalScale(1);
  text.SetLocalPosition(Vec3(0));
  // Only a shown shake restarts the gap, so jolts that fall inside it do not prolong it.
  timer = 0;
}

}  // namespace Halcyra
