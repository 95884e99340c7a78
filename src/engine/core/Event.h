// A list of listeners, called in the order added. A listener dies with its owner, or is removed by its token.
//
//   btnBack->clicked.Add(this, &UIGameplay::OnClickExitGame);
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"

namespace Halcyra {

enum class ListenerToken : uint32_t { None };

template <typename... Args>
class Event {
 public:
  ListenerToken Add(Callback<Args...> callback) {
    auto next = Without(ListenerToken::None);
    const auto token = static_cast<ListenerToken>(++tokenCount);
    next->push_back({token, std::move(callback)});
    listeners = std::move(next);
    return token;
  }

  template <typename Owner, typename Function>
  ListenerToken Add(Owner* owner, Function function) {
    return Add({owner, std::move(function)});
  }

  void Remove(ListenerToken token) { listeners = Without(token); }
  void Clear() { listeners.reset(); }

  // Calls the listeners that there were when it began, whatever they add or remove.
  void Raise(Args... args) const {
    const auto snapshot = listeners;
    if (!snapshot) return;
    for (const Listener& listener : *snapshot) listener.callback(args...);
  }

 private:
  struct Listener {
    ListenerToken token;
    Callback<Args...> callback;
  };

  std::shared_ptr<std::vector<Listener>> Without(ListenerToken token) const {
    auto kept = std::make_shared<std::vector<Listener>>();
    if (!listeners) return kept;
    for (const Listener& listener : *listeners) {
      if (listener.token != token && listener.callback) kept->push_back(listener);
    }
    return kept;
  }

  // Copied on change, so that raising allocates nothing.
  std::shared_ptr<const std::vector<Listener>> listeners;
  uint32_t tokenCount = 0;
};

}  // namespace Halcyra
