#pragma once

#include <functional>
#include <optional>

#include "engine/scene/SceneObject.h"
#include "services/ServiceError.h"
#include "services/ServiceSettings.h"
#include "services/local/Installation.h"
#include "services/local/ServiceConditions.h"

namespace Halcyra {

// What the local services share. The work that they leave with it dies with it.
class LocalContext final : public Object {
 public:
  using Work = std::function<void()>;

  const ServiceSettings settings = ServiceSettings::Load();
  ServiceConditions& conditions;
  Installation installation;

  explicit LocalContext(ServiceConditions& conditions);
  ~LocalContext() override;

  // The services' canvas on the system layer.
  SceneObject& Canvas() const { return timers->Owner(); }

  // On the system layer's clock, which runs on while the game is paused.
  void After(float seconds, Work work);
  // Hands something to the game, for its next frame.
  void Post(Work work);
  void Complete(ServiceCompletion completion, std::optional<ServiceError> error = {});

  // The event must last as long as this context.
  template <typename Value>
  void Post(const Event<const Value&>& event, Value value) {
    Post([&event, value = std::move(value)] { event.Raise(value); });
  }

 private:
  Handle<Component> timers;
};

}  // namespace Halcyra
