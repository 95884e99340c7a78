/*
 * Lets derived textures be destroyed correctly through a pointer to this base.
 */
#pragma once

namespace Halcyra {

class Texture {
 public:
  virtual ~Texture() = default;
};

}  // namespace Halcyra
