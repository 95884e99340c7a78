#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "drive/ObjectPath.h"
#include "drive/Player.h"
#include "drive/Script.h"
#include "engine/scene/SceneObject.h"

namespace Halcyra {

// The real game in the scripted player's hands, for what a journey cannot reach or see:
//
//   LaunchToLobby();
//   UI::WaitingCanvas::Instance()->Show("Wait");
//   Play("wait 15 \n expect hidden WaitingCanvas");
class GameTest : public testing::Test {
 protected:
  // Runs lines of docs/driver.md. A failure, an exception from game code included, throws and so fails the test.
  void Play(const std::string& lines) {
    std::istringstream stream(lines);
    Drive::Script(stream).Run(player);
  }
  void LaunchToLobby() { Play("include " HALCYRA_JOURNEYS "/steps/lobby.drive"); }

  template <typename T>
  static T& Get(std::string_view path) {
    return Drive::GetObject(path).Get<T>();
  }

  Drive::Player player{{}};
};

}  // namespace Halcyra
