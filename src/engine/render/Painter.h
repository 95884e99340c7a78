// Puts the visuals of both worlds in order, for drawing and for hit testing alike: the system layer above the game,
// higher sorting layers above lower ones, and tree order within a layer.
#pragma once

#include <vector>

#include "engine/render/Visual.h"

namespace Halcyra {

class World;

class Painter {
 public:
  Painter(const World& game, const World& systemLayer) : game(game), systemLayer(systemLayer) {}

  // Appends to the list, back to front.
  void Paint(DrawList& list);
  // Null when nothing catches the touch.
  SceneObject* HitTest(Vec2 worldPoint);

 private:
  struct Entry {
    const Visual* visual;
    PaintState state;
  };

  void Gather();
  void Gather(const World& world);
  void Gather(const SceneObject& object, PaintState state);

  const World& game;
  const World& systemLayer;
  std::vector<Entry> unsorted;
  std::vector<int> orders;
  std::vector<Entry> entries;
};

}  // namespace Halcyra
