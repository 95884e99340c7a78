#pragma once

#include <initializer_list>
#include <string_view>

namespace Halcyra {
class DataValue;
class Model;
class SceneObject;
}  // namespace Halcyra

namespace Halcyra::Content {

// The model that an entry's "model" names. One that lacks any of the nodes or animations is rejected now, rather than
// when a player first picks it.
Model& LoadItemModel(const DataValue& entry, std::initializer_list<std::string_view> nodes = {},
                     std::initializer_list<std::string_view> animations = {});

// A child that grows with a taller screen, so that a slim item under it stays the largest thing there.
SceneObject& AddScreenFit(SceneObject& parent);

}  // namespace Halcyra::Content
