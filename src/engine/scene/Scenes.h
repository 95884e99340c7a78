// The scenes of the build, by index, and the templates that are found by a resource path. Content fills both in
// before the first frame. Loading a scene destroys the roots that are not marked to survive.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ambient.h"
#include "engine/scene/Template.h"

namespace Halcyra {

struct SceneDefinition {
  using Step = std::function<void()>;

  // Lists the work that an asynchronous load spreads across frames, in any order, such as reading one asset. May be
  // empty.
  std::function<std::vector<Step>()> listPreloads;
  // The children that it gives `scene` become the scene's roots.
  std::function<void(SceneObject& scene)> build;
};

struct SceneLoad {
  bool isDone = false;
};

class Scenes final : public Ambient<Scenes> {
 public:
  void Add(SceneDefinition scene) { scenes.push_back(std::move(scene)); }
  int Count() const { return static_cast<int>(scenes.size()); }

  void Load(int buildIndex);
  // The scene replaces the present one as soon as it has loaded. A newer load abandons an unfinished one.
  std::shared_ptr<const SceneLoad> LoadAsync(int buildIndex);

  void AddResource(std::string path, ObjectTemplate resource);
  // Empty if there is none.
  ObjectTemplate FindResource(std::string_view path) const;

 private:
  friend class Engine;

  struct Loading {
    SceneDefinition scene;
    std::shared_ptr<SceneLoad> progress;
    std::vector<SceneDefinition::Step> steps;
    size_t frame;
  };

  // For the engine. A scene that cannot be loaded throws, since no game can go on without it.
  void ContinueLoading();

  const SceneDefinition& At(int buildIndex) const;

  std::vector<SceneDefinition> scenes;
  std::map<std::string, ObjectTemplate, std::less<>> resources;
  std::optional<Loading> loading;
};

}  // namespace Halcyra
