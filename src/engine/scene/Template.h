// A template is a function that builds a subtree. Copies of a template are the same template.
//
//   Template<Gun> gun("Pistol", [](SceneObject& root) { root.Add<Gun>().bulletMax = 12; });
//   Gun& model = gun.Instantiate(playerRect);
//
// All values are set before any hook runs. Under an active parent the wake and enable hooks have run on return.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"

namespace Halcyra {

class ObjectTemplate {
 public:
  using Builder = std::function<void(SceneObject& root)>;

  ObjectTemplate() = default;
  ObjectTemplate(std::string name, Builder build);

  explicit operator bool() const { return recipe != nullptr; }
  // The same for all copies; null for an empty template.
  const void* Identity() const { return recipe.get(); }

  // Keeps the local values that the builder set. Without a parent the object is a root of the game's world.
  // `adjust` runs after the builder and before any hook. An empty template throws.
  SceneObject& Instantiate(SceneObject* parent = nullptr, const Builder& adjust = {}) const;

 private:
  struct Recipe {
    std::string name;
    Builder build;
  };

  std::shared_ptr<const Recipe> recipe;
};

// A template whose root carries a T.
template <typename T>
class Template : public ObjectTemplate {
 public:
  using ObjectTemplate::ObjectTemplate;

  T& Instantiate(SceneObject* parent = nullptr, const Builder& adjust = {}) const {
    return ObjectTemplate::Instantiate(parent, adjust).template Get<T>();
  }
};

}  // namespace Halcyra
