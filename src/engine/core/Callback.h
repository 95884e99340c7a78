// A function that dies silently with its owner. Calling an empty or dead one does nothing.
//
//   dialog.Show(text, {this, &UIGameplay::ChargeFullEnergy});   // a method, virtual or not
//   Action later{this, [this] { ... }};                         // a lambda that needs `this` alive
//   Action always{[] { ... }};                                  // no owner
//
// Binding to a null owner throws, for it is a mistake where it is made and not where the call would have come.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/Object.h"

namespace Halcyra {

template <typename... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <typename Function>
  requires(!std::same_as<Function, Callback> && std::invocable<Function&, Args...>) Callback(Function function)
      : function(std::move(function)) {}

  template <typename Owner, typename Function>
  Callback(Owner* owner, Function function) : owner(IdOf(owner)) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      this->function = [owner, function](Args... args) { (owner->*function)(std::forward<Args>(args)...); };
    } else {
      this->function = std::move(function);
    }
  }

  explicit operator bool() const { return function && (owner == ObjectId{} || Object::Find(owner)); }

  void operator()(Args... args) const {
    if (*this) function(std::forward<Args>(args)...);
  }

 private:
  template <typename Owner>
  static ObjectId IdOf(const Owner* owner) {
    if (!owner) [[unlikely]] {
      Fail("a callback was bound to a null " + TypeName(typeid(Owner)));
    }
    return owner->Id();
  }

  ObjectId owner;
  std::function<void(Args...)> function;
};

using Action = Callback<>;

}  // namespace Halcyra
