#pragma once

#include <vector>

#include "engine/core/Handle.h"

namespace Halcyra {

class BoxCollider;

// The running colliders of one world. Each enabling is a new entry, so that triggers meet the collider afresh.
class Physics {
 public:
  struct Entry {
    Handle<BoxCollider> collider;
    uint64_t serial;
  };

  const std::vector<Entry>& Colliders() const { return colliders; }

  void Add(Handle<BoxCollider> collider) { colliders.push_back({collider, ++serialCount}); }
  void Remove(Handle<BoxCollider> collider) {
    std::erase_if(colliders, [collider](const Entry& entry) { return entry.collider == collider; });
  }

 private:
  std::vector<Entry> colliders;
  uint64_t serialCount = 0;
};

}  // namespace Halcyra
