// A weak, generation-checked reference. It owns nothing, reads as empty once its target is gone, and throws when
// an empty one is used. Declaring one needs only a forward declaration of T.
#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>

#include "engine/core/Errors.h"
#include "engine/core/Object.h"

namespace Halcyra {

template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}

  template <typename U>
  requires std::convertible_to<U*, T*> Handle(U* target) : id(target ? target->Id() : ObjectId{}) {}

  template <typename U>
  requires std::convertible_to<U*, T*> Handle(U& target) : id(target.Id()) {}

  template <typename U>
  requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : id(other.Id()) {}

  // Null when empty.
  T* Get() const { return static_cast<T*>(Object::Find(id)); }

  T* operator->() const {
    T* target = Get();
    if (!target) [[unlikely]] {
      Fail("an empty handle to " + TypeName(typeid(T)) + " was used");
    }
    return target;
  }
  T& operator*() const { return *operator->(); }

  explicit operator bool() const { return Object::Find(id) != nullptr; }
  friend bool operator==(const Handle& a, const Handle& b) { return Object::Find(a.id) == Object::Find(b.id); }

  ObjectId Id() const { return id; }

 private:
  ObjectId id;
};

}  // namespace Halcyra
