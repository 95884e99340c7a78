/*
 * Holds two coin icons as plain pointers, null until set.
 */
#pragma once

namespace Halcyra {

struct Sprite;

struct DataTexture {
  const Sprite* IconCoin = nullptr;
  const Sprite* IconCoinLuckyWheel = nullptr;
};

}  // namespace Halcyra
