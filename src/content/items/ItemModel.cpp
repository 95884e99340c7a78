#include "content/items/ItemModel.h"

#include <string>

#include "engine/assets/DataFile.h"
#include "engine/assets/Model.h"

namespace Halcyra::Content {

Model& LoadItemModel(const DataValue& entry, std::initializer_list<std::string_view> nodes,
                     std::initializer_list<std::string_view> animations) {
  const DataValue path = entry["model"];
  Model& model = path.LoadModel();
  for (const std::string_view node : nodes) {
    if (!model.HasNode(node)) path.Reject("the model has no node '" + std::string(node) + "'");
  }
  for (const std::string_view animation : animations) {
    if (!model.HasAnimation(animation)) path.Reject("the model has no animation '" + std::string(animation) + "'");
  }
  return model;
}

}  // namespace Halcyra::Content
