#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace Halcyra {

// Owns and steps the tweens of one world, in the order started.
class Tweener {
 public:
  Tween& Add(std::unique_ptr<Tween> tween) { return *tweens.emplace_back(std::move(tween)); }
  void Kill(const Object& target);
  void Reserve(size_t count) { tweens.reserve(count); }
  size_t Count() const { return tweens.size(); }

  // A tween that a callback starts takes its first step in the next frame.
  void Step(float frameTime);

 private:
  std::vector<std::unique_ptr<Tween>> tweens;
};

}  // namespace Halcyra
