/*
 * Checks a model against the names its template will ask for, and supplies a holder object that
 * rescales itself with the canvas. The check happens once, at loading; the scaling goes on every
 * late frame, so a change of canvas size is followed.
 */
#include "content/items/ItemModel.h"

#include <fmt/core.h>

#include "engine/assets/DataFile.h"
#include "engine/assets/Model.h"
#include "engine/core/Screen.h"
#include "engine/scene/SceneObject.h"

namespace Halcyra::Content {
namespace {

constexpr float kScaleOnTallestScreen = 1.22f;

class GrowWithScreen final : public Component {
 protected:
  void OnLateFrame() override {
    const float extraHeight = Screen::Current().CanvasSize().y - kMinCanvasHeight;
    // At the least canvas height the scale is 1, halfway to the greatest it is 1.11, and at the
    // greatest 1.22. glm::mix does not clamp, so a canvas outside that range would scale beyond
    // these ends.
    Owner().SetLocalScale(glm::mix(1.0f, kScaleOnTallestScreen, extraHeight / (kMaxCanvasHeight - kMinCanvasHeight)));
  }
};

}  // namespace

Model& LoadItemModel(const DataValue& entry, const ModelNeeds& needs) {
  const DataValue path = entry["model"];
  Model& model = path.LoadModel();
  // Takes the query as a member pointer, so one loop serves all four kinds of name. An empty list
  // asks for nothing.
  const auto demand = [&](const ModelNeeds::Names& names, auto has, std::string_view kind) {
    for (const std::string_view name : names) {
      if (!(model.*has)(name)) path.Reject(fmt::format("{} has no {} '{}'", path.String(), kind, name));
    }
  };
  demand(needs.nodes, &Model::HasNode, "node");
  demand(needs.meshes, &Model::HasMesh, "mesh");
  demand(needs.materials, &Model::HasMaterial, "material");
  demand(needs.animations, &Model::HasAnimation, "animation");
  return model;
}

SceneObject& AddScreenFit(SceneObject& parent) { return parent.AddChild("Fit").Add<GrowWithScreen>().Owner(); }

}  // namespace Halcyra::Content
