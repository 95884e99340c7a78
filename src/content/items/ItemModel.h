#pragma once

#include <initializer_list>
#include <string_view>

namespace Halcyra {
class DataValue;
class Model;
}  // namespace Halcyra

namespace Halcyra::Content {

// The model that an entry's "model" names. One that lacks any of the nodes or animations is rejected now, rather than
// when a player first picks it.
Model& LoadItemModel(const DataValue& entry, std::initializer_list<std::string_view> nodes = {},
                     std::initializer_list<std::string_view> animations = {});

}  // namespace Halcyra::Content
