// A path is object names joined by "/". Each is looked for among all descendants of the one before: active objects
// first, and of those the nearest. The first name is looked for in the game's world and in the system layer.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace Halcyra {

class SceneObject;

namespace Drive {

// Null if there is none.
SceneObject* FindObject(std::string_view path);
// Throws std::runtime_error if there is none.
SceneObject& GetObject(std::string_view path);

// What `show` prints.
nlohmann::ordered_json StateOf(const SceneObject& object);
// The same and more, for `expect`.
nlohmann::ordered_json FullStateOf(const SceneObject& object);

}  // namespace Drive
}  // namespace Halcyra
