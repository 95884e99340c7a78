/*
 * Brings the game up in a fixed order: engine, services, content, then the start-up scene, which
 * must be registered before it can load.
 */
#include "app/App.h"

#include "content/Content.h"
#include "engine/scene/Scenes.h"
#include "services/local/LocalServices.h"

namespace Halcyra {
namespace {

constexpr int kStartUpScene = 0;

}  // namespace

App::App(const Platform& platform, ServiceConditions* conditions)
    : engine(platform), services(std::make_unique<LocalServices>(conditions)) {
  Content::Register();
  Scenes::Current().Load(kStartUpScene);
}

// Defined here, where LocalServices is complete, as its unique_ptr requires.
App::~App() = default;

}  // namespace Halcyra
