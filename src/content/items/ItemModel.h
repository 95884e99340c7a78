#pragma once

#include <string_view>
#include <vector>

namespace Halcyra {
class DataValue;
class Model;
class SceneObject;
}  // namespace Halcyra

namespace Halcyra::Content {

// What a template will look for in its model, by name.
struct ModelNeeds {
  using Names = std::vector<std::string_view>;

  Names nodes;
  Names meshes;
  Names materials;
  Names animations;
};

// The model that an entry's "model" names. One that falls short is rejected now, rather than when a player picks it.
Model& LoadItemModel(const DataValue& entry, const ModelNeeds& needs = {});

// A child that grows with a taller screen, so that a slim item under it stays the largest thing there.
SceneObject& AddScreenFit(SceneObject& parent);

}  // namespace Halcyra::Content
