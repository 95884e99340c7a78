// One run of the game: the engine on a host's platform, the outside services, and the content.
#pragma once

#include <memory>

#include "engine/Engine.h"

namespace Halcyra {

class LocalServices;

class App {
 public:
  // Loads the start-up scene. A missing or malformed asset throws, here or from a later frame.
  explicit App(const Platform& platform);
  ~App();

  Engine& GetEngine() { return engine; }
  LocalServices& GetServices() { return *services; }

 private:
  Engine engine;
  std::unique_ptr<LocalServices> services;
};

}  // namespace Halcyra
