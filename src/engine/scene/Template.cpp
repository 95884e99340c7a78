/*
 * Turns a stored recipe into a scene subtree by handing its builder to World::Build.
 */
#include "engine/scene/Template.h"

#include "engine/scene/World.h"

namespace Halcyra {

ObjectTemplate::ObjectTemplate(std::string name, Builder build)
    : recipe(std::make_shared<Recipe>(Recipe{std::move(name), std::move(build)})) {}

SceneObject& ObjectTemplate::Instantiate(SceneObject* parent, const Builder& adjust) const {
  Require(recipe != nullptr, "an empty template was instantiated");
  World& world = parent ? parent->GetWorld() : GameWorld();
  // Capturing by reference is enough, as Build calls this before it returns and does not keep it.
  return world.Build(recipe->name, parent, [this, &adjust](SceneObject& root) {
    recipe->build(root);
    if (adjust) adjust(root);
  });
}

}  // namespace Halcyra
