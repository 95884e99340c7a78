// Anything that a Handle can point at, or that owns listeners, tweens and callbacks. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Halcyra {

struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;  // No object has generation 0.

  bool operator==(const ObjectId&) const = default;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId Id() const { return id; }
  bool IsAlive() const { return Find(id) != nullptr; }

  static Object* Find(ObjectId id) {
    return id.index < slots.size() && slots[id.index].generation == id.generation ? slots[id.index].object : nullptr;
  }
  static size_t LiveCount() { return slots.size() - freeSlots.size(); }

 protected:
  // Empties every handle now, for an object whose memory must outlast the callbacks still on the stack.
  void Retire();

 private:
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
  };

  // The table outlives each run, so that a handle left over from one never matches an object of the next.
  static inline std::vector<Slot> slots;
  static inline std::vector<uint32_t> freeSlots;

  ObjectId id;
};

}  // namespace Halcyra
