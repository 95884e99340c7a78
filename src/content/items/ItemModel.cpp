#include "content/items/ItemModel.h"

#include <string>

#include "engine/assets/DataFile.h"
#include "engine/assets/Model.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Screen.h"

namespace Halcyra::Content {
namespace {

constexpr float kScaleOnTallestScreen = 1.22f;

class GrowWithScreen final : public Component {
 protected:
  void OnLateFrame() override {
    const float extraHeight = Screen::Current().CanvasSize().y - kMinCanvasHeight;
    Owner().SetLocalScale(glm::mix(1.0f, kScaleOnTallestScreen, extraHeight / (kMaxCanvasHeight - kMinCanvasHeight)));
  }
};

}  // namespace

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

SceneObject& AddScreenFit(SceneObject& parent) { return parent.AddChild("Fit").Add<GrowWithScreen>().Owner(); }

}  // namespace Halcyra::Content
