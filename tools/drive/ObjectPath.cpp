/*
 * Resolves a slash-joined path to a scene object and reports an object's state as JSON. FindObject
 * narrows its scope name by name, handing each name to SearchBreadthFirst, and GetObject turns a
 * null result into an exception. FullStateOf builds on StateOf, and both round their float values
 * through Tidy.
 */
#include "drive/ObjectPath.h"

#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Text.h"

namespace Halcyra::Drive {
namespace {

using Objects = std::vector<SceneObject*>;

void Append(Objects& list, const std::vector<std::unique_ptr<SceneObject>>& objects) {
  for (const auto& object : objects) list.push_back(object.get());
}

// Accepts the whole name or its tail after "." or "::": "Button" matches "Shop.Button" and
// "Ui::Button", but not "BigButton".
bool AnswersTo(std::string_view fullName, std::string_view name) {
  if (!fullName.ends_with(name)) return false;
  fullName.remove_suffix(name.size());
  return fullName.empty() || fullName.ends_with('.') || fullName.ends_with("::");
}

SceneObject* SearchBreadthFirst(Objects queue, std::string_view name) {
  SceneObject* inactive = nullptr;
  // The queue grows inside the loop, so it is walked by index; push_back may invalidate iterators.
  for (size_t i = 0; i < queue.size(); ++i) {
    SceneObject* object = queue[i];
    if (AnswersTo(object->name, name)) {
      if (object->IsActiveInHierarchy()) return object;
      // Keeps the nearest inactive match but searches on, because an active one further down wins.
      if (!inactive) inactive = object;
    }
    Append(queue, object->Children());
  }
  return inactive;
}

// Without a float's noise in the last digits, and without a negative zero.
double Tidy(float value) {
  // Four decimals: -0.00001 is -0.1 steps, rounds to -0, and adding 0.0 makes it a plain 0.
  constexpr double kSteps = 1e4;
  return std::round(value * kSteps) / kSteps + 0.0;
}

}  // namespace

SceneObject* FindObject(std::string_view path) {
  Objects scope;
  Append(scope, GameWorld().Roots());
  Append(scope, SystemLayer().Roots());
  while (true) {
    const size_t slash = path.find('/');
    SceneObject* found = SearchBreadthFirst(std::exchange(scope, {}), path.substr(0, slash));
    // There is no going back: once "A" in "A/B" is settled, only that object's descendants are
    // searched, even if another "A" holds a "B".
    if (!found || slash == std::string_view::npos) return found;
    Append(scope, found->Children());
    path.remove_prefix(slash + 1);
  }
}

SceneObject& GetObject(std::string_view path) {
  SceneObject* object = FindObject(path);
  if (!object) throw std::runtime_error(fmt::format("there is no {}", path));
  return *object;
}

nlohmann::ordered_json StateOf(const SceneObject& object) {
  nlohmann::ordered_json state{{"visible", object.IsActiveInHierarchy()}};
  if (const auto* text = object.Find<Text>()) state["text"] = text->text;
  if (const auto* image = object.Find<Image>(); image && image->fill != Image::Fill::None) {
    state["fill"] = Tidy(image->fillAmount);
  }
  if (const auto* button = object.Find<Button>()) state["interactable"] = button->interactable;
  state["x"] = Tidy(object.AnchoredPosition().x);
  state["y"] = Tidy(object.AnchoredPosition().y);
  return state;
}

nlohmann::ordered_json FullStateOf(const SceneObject& object) {
  nlohmann::ordered_json state = StateOf(object);
  if (const auto* graphic = object.Find<Graphic>()) state["alpha"] = Tidy(graphic->color.a);
  // Written second, so a group's alpha replaces the graphic's.
  if (const auto* group = object.Find<OpacityGroup>()) state["alpha"] = Tidy(group->alpha);
  const Vec3 angles = ToEuler(object.LocalRotation());
  for (int axis = 0; axis < Vec3::length(); ++axis) {
    state[fmt::format("scale-{:c}", 'x' + axis)] = Tidy(object.LocalScale()[axis]);
    state[fmt::format("angle-{:c}", 'x' + axis)] = Tidy(angles[axis]);
  }
  state["children"] = object.Children().size();
  return state;
}

}  // namespace Halcyra::Drive
