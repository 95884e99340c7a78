/*
 * Gives the local services their shared canvas, timers and way back to the game. Work is queued
 * with the context as its owner, and completions go through the same `Post`.
 */
#include "services/local/LocalContext.h"

#include "engine/core/MainThreadQueue.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

namespace Halcyra {

LocalContext::LocalContext(ServiceConditions& conditions) : conditions(conditions) {
  SystemLayer().Build("LocalServices", nullptr, [this](SceneObject& root) {
    Canvas::AddTo(root, 0);
    // Sits on the canvas object itself, which is how `Canvas` finds that object again through the
    // timers' owner.
    timers = root.Add<Component>();
  });
}

LocalContext::~LocalContext() { Canvas().DestroyNow(); }

void LocalContext::After(float seconds, Work work) { timers->CallAfter(seconds, {this, std::move(work)}); }

void LocalContext::Post(Work work) { MainThreadQueue::Current().Post({this, std::move(work)}); }

void LocalContext::Complete(ServiceCompletion completion, std::optional<ServiceError> error) {
  // The error moves into the queued work, so it outlasts this call.
  Post([completion = std::move(completion), error = std::move(error)] { completion(error); });
}

}  // namespace Halcyra
