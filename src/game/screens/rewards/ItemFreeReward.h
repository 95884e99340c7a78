#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Halcyra {

class Image;
class Text;
struct RewardEndGame;
struct Sprite;

// A milestone on the bar that counts the wheel's spins.
class ItemFreeReward final : public Component {
 public:
  static constexpr int kSpinsOnBar = 10;

  Handle<Image> icon;
  Handle<Text> txtNumberSpin;
  Handle<Image> imgBg;
  // Reached, then open.
  std::vector<const Sprite*> listSprBg;
  float WidthBar = 755;

  // Places the marker, and gives its skin if the player has spun often enough.
  void Init(const RewardEndGame& data);
};

}  // namespace Halcyra
