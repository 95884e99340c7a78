#pragma once

#include <cstdint>

#include "engine/core/Color.h"

namespace Halcyra {

struct Sprite;

// All meshes of a frame are drawn together, with what is placed among them, where the largest mesh was added.
enum class Stratum : uint8_t {
  Interface,  // Above whatever was added before.
  Model,      // Among the meshes, and hidden by those in front of it.
  Haze,       // For what is large and soft: at a lower resolution, and wholly before or behind the meshes.
};

// How something flat is drawn.
struct Brush {
  const Sprite* sprite = nullptr;  // Without one the colour is drawn plain.
  Color color = kWhite;
  bool isAdditive = false;
  Stratum stratum = Stratum::Interface;
};

}  // namespace Halcyra
