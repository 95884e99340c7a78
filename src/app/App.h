// One run of the game: the engine on a host's platform, the outside services, and the content.
#pragma once

#include <memory>

#include "engine/Engine.h"

namespace Halcyra {

class LocalServices;
struct ServiceConditions;

class App {
 public:
  // Loads the start-up scene. A missing or malformed asset throws, here or from a later frame.
  // A host that scripts the outside services passes its conditions, and keeps them alive for the whole run.
  explicit App(const Platform& platform, ServiceConditions* conditions = nullptr);
  ~App();

  Engine& GetEngine() { return engine; }
  LocalServices& GetServices() { return *services; }

 private:
  Engine engine;
  std::unique_ptr<LocalServices> services;
};

}  // namespace Halcyra
