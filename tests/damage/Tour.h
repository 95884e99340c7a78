// A walk through every screen, skin and button, which assumes nothing about what they show. It throws if game code
// does, or if a screen does not open or close in time.
#pragma once

#include <functional>
#include <string_view>

#include "drive/Player.h"
#include "engine/render/DrawList.h"
#include "game/core/TypeEquipment.h"

namespace Halcyra {

class Button;
class UIGameplay;

class Tour {
 public:
  explicit Tour(Drive::Player& player) : player(player) {}

  // From the loader on, and back to the lobby.
  void Take();

 private:
  void Play(TypeEquipment item);
  void Use(const UIGameplay& screen, float seconds);
  void Explore(std::string_view path, float secondsPerButton, const std::function<void()>& open);
  void ExploreEntrance(std::string_view name, std::string_view path, float secondsPerButton);

  void Click(Button& button);
  void DismissPopups();
  void Wait(float seconds);
  void WaitUntilTouchable(SceneObject& object);

  Drive::Player& player;
  DrawList picture;
};

}  // namespace Halcyra
