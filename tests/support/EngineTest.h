#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "hosts/headless/HeadlessHost.h"

namespace Halcyra {

// A headless host. The test fails if a callback threw and the test did not take the report.
class HostTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_THAT(host.diagnostics.errors, testing::IsEmpty()); }

  void Step(int frames = 1) {
    while (frames-- > 0) host.Step();
  }
  void Wait(float seconds) { Step(static_cast<int>(std::lround(seconds / HeadlessHost::kFrameSeconds))); }

  // Changes a finger at a point of the world, and runs one frame.
  void Finger(TouchPhase phase, Vec2 worldPoint, int finger = 0) {
    Input::Current().Push(finger, phase, Screen::Current().WorldToPixel(worldPoint));
    Step();
  }
  void Press(const SceneObject& object, int finger = 0) {
    Finger(TouchPhase::Began, object.WorldBounds().Centre(), finger);
  }
  void Release(const SceneObject& object, int finger = 0) {
    Finger(TouchPhase::Ended, object.WorldBounds().Centre(), finger);
  }
  void Tap(const SceneObject& object) {
    Press(object);
    Release(object);
  }

  std::vector<std::string> TakeErrors() { return std::exchange(host.diagnostics.errors, {}); }

  HeadlessHost host;
};

// A bare engine, without scenes or services.
class EngineTest : public HostTest {
 protected:
  static SceneObject& MakeRoot(std::string name = "Root", const World::Builder& build = {}) {
    return GameWorld().Build(std::move(name), nullptr, build);
  }

  Engine engine{host.GetPlatform()};
};

}  // namespace Halcyra
