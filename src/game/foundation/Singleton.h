// The base of a component that exists once and is found, or made from its resource template, on first use:
//
//   class SoundManager final : public Singleton<SoundManager> {
//    public:
//     static constexpr std::string_view kClassName = "Halcyra.SoundManager";
//     static constexpr SingletonAttribute kAttribute{"SoundManager", true};
//
// A class without an attribute can only be found. One that overrides OnWake calls this one's first.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/RunLocal.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace Halcyra {

struct SingletonAttribute {
  // The resource path of the template.
  std::string_view Name;
  // An object that Instance finds, rather than makes, survives scene loads.
  bool IsDontDestroy = false;
};

template <typename T>
class Singleton : public Component {
 public:
  // The name of an object made from the template.
  static constexpr std::string_view kClassName = "Singleton";
  static constexpr SingletonAttribute kAttribute{};

  // Empty if there is neither an object nor a template.
  static Handle<T> Instance() {
    State& state = RunLocal<State>();
    if (!state.instantiated) state.instantiated = Adopt(state) || Create(state);
    return state.instantiated ? state.instance : nullptr;
  }
  static void SetInstance(Handle<T> value) { RunLocal<State>() = {value, static_cast<bool>(value)}; }
  static bool Instantiated() { return RunLocal<State>().instantiated; }

  virtual void Init() {}

 protected:
  void OnWake() override {
    isDestroy = false;
    if (FindOriginals().size() > 1) {
      isDestroy = true;
      Owner().Destroy();
    }
    OnAwake();
  }
  virtual void OnAwake() {}
  void OnDestroy() final { RunLocal<State>().instantiated = false; }

  // This is a second copy, on its way out.
  bool isDestroy = false;

 private:
  struct State {
    Handle<T> instance;
    bool instantiated = false;
  };

  // Copies that are on their way out do not count, or the one that was to stay would follow them.
  static std::vector<Handle<T>> FindOriginals() {
    std::vector<Handle<T>> found = GameWorld().FindAll<T>();
    std::erase_if(found, [](const Handle<T>& copy) { return static_cast<const Singleton&>(*copy).isDestroy; });
    return found;
  }

  static bool Adopt(State& state) {
    const std::vector<Handle<T>> found = FindOriginals();
    if (found.empty()) return false;
    state.instance = found.front();
    for (const Handle<T>& copy : found) {
      if (copy && copy != state.instance) copy->Owner().DestroyNow();
    }
    if (T::kAttribute.IsDontDestroy) state.instance->Owner().KeepAcrossScenes();
    return true;
  }

  static bool Create(State& state) {
    const ObjectTemplate resource = Scenes::Current().FindResource(T::kAttribute.Name);
    if (!resource) return false;
    SceneObject& object = resource.Instantiate();
    state.instance = object.Find<T>();
    object.name = T::kClassName;
    return true;
  }
};

}  // namespace Halcyra
