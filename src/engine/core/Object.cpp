/*
 * Gives each object a slot in a shared table. Retiring an object changes its slot's generation, so
 * ids taken earlier no longer find anything, even after the slot is reused.
 */
#include "engine/core/Object.h"

namespace Halcyra {

Object::Object() {
  if (freeSlots.empty()) {
    id.index = static_cast<uint32_t>(slots.size());
    slots.emplace_back();
    freeSlots.reserve(slots.capacity());  // Retiring must not allocate: destructors do it.
  } else {
    id.index = freeSlots.back();
    freeSlots.pop_back();
  }
  slots[id.index].object = this;
  id.generation = slots[id.index].generation;
}

Object::~Object() { Retire(); }

void Object::Retire() {
  // The destructor comes here again after an early Retire; without this test the slot would be
  // freed twice.
  if (!IsAlive()) return;
  Slot& slot = slots[id.index];
  slot.object = nullptr;
  // On wrapping round, 0 is skipped, since a default id carries it.
  if (++slot.generation == 0) slot.generation = 1;
  freeSlots.push_back(id.index);
}

}  // namespace Halcyra
