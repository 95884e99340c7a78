// Records for kinds of ads that the game does not use yet.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Halcyra {

struct InfoInterAds {
  int TurnOn = 0;
  std::vector<int> Configs;
};

// The layout of an ad slot inside the game.
struct InforImmersiveAds {
  std::string AD_UNIT_HERE;
  Vec3 AnchoredPos{0};
  Vec2 AnrChorMin{0.5f};
  Vec2 AnrchorMax{0.5f};
  Vec2 Pivot{0.5f};
  Vec3 LocalPos{0};
  float Width = 0;
  float Height = 0;
  int ratioX = 1;
  int ratioY = 1;
};

}  // namespace Halcyra
