#pragma once

#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "services/ServiceSettings.h"
#include "services/Services.h"
#include "services/local/LocalServices.h"
#include "services/local/ServiceConditions.h"
#include "support/EngineTest.h"

namespace Halcyra {

// A bare engine with the local services, and no scenes.
class ServicesTest : public HostTest {
 protected:
  ServicesTest() {
    const auto record = [this](std::string_view name, std::string_view details) {
      reports.push_back(std::string(name) + " " + std::string(details));
    };
    conditions.analyticsEvent.Add(record);
    conditions.attributionEvent.Add(record);
  }

  // Ends the present run first, if there is one.
  void Launch() {
    Quit();
    engine.emplace(host.GetPlatform());
    local.emplace(&conditions);
  }
  void Quit() {
    local.reset();
    engine.reset();
  }

  // Counts from the next launch on.
  void ChangeSetting(const char* name, const std::string& value) {
    auto settings = nlohmann::json::parse(host.assets.Read(ServiceSettings::kAssetPath).value());
    settings[name] = value;
    host.assets.patches[ServiceSettings::kAssetPath] = settings.dump();
  }

  // For what takes real time: a server or a worker.
  void StepUntil(const auto& isDone) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!isDone()) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline);
      Step();
      std::this_thread::sleep_for(1ms);
    }
  }

  // One of the system layer's placeholders or sheets, or something in it.
  static SceneObject& OnSystemLayer(std::string_view layer, std::string_view name = {}) {
    SceneObject* found = SystemLayer().Roots().at(0)->FindDescendant(layer);
    if (found && !name.empty()) found = found->FindDescendant(name);
    Require(found != nullptr, "the system layer has no such object");
    return *found;
  }
  static bool IsShown(std::string_view layer) { return OnSystemLayer(layer).IsActiveInHierarchy(); }

  ServiceConditions conditions;
  std::vector<std::string> reports;  // To analytics and attribution.
  std::optional<Engine> engine;
  std::optional<LocalServices> local;
};

}  // namespace Halcyra
