#include "engine/scene/Scenes.h"

#include "engine/platform/AssetSource.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"

namespace Halcyra {
namespace {

// A count of frames and not a budget of time, so that a run does not depend on the speed of the device.
constexpr size_t kLoadFrames = 60;

}  // namespace

void Scenes::Load(int buildIndex) {
  const SceneDefinition& scene = At(buildIndex);
  loading.reset();
  GameWorld().ReplaceScene(scene.build);
}

std::shared_ptr<const SceneLoad> Scenes::LoadAsync(int buildIndex) {
  loading = Loading{At(buildIndex), std::make_shared<SceneLoad>(), {}, 0};
  return loading->progress;
}

void Scenes::AddResource(std::string path, ObjectTemplate resource) {
  resources.insert_or_assign(std::move(path), std::move(resource));
}

ObjectTemplate Scenes::FindResource(std::string_view path) const {
  const auto found = resources.find(path);
  return found == resources.end() ? ObjectTemplate() : found->second;
}

void Scenes::ContinueLoading() {
  if (!loading || !Platform::Current().assets.HasArrived()) return;
  if (loading->frame == 0 && loading->scene.listPreloads) loading->steps = loading->scene.listPreloads();

  // Neighbours in the list tend to be equally heavy, so they go to different frames.
  for (size_t i = loading->frame; i < loading->steps.size(); i += kLoadFrames) loading->steps[i]();
  if (++loading->frame < kLoadFrames) return;

  const Loading loaded = std::move(*loading);
  loading.reset();
  GameWorld().ReplaceScene(loaded.scene.build);
  loaded.progress->isDone = true;
}

const SceneDefinition& Scenes::At(int buildIndex) const {
  Require(buildIndex >= 0 && buildIndex < Count(), "there is no scene with that index");
  return scenes[static_cast<size_t>(buildIndex)];
}

}  // namespace Halcyra
