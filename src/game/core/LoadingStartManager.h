// Runs the start-up: asks for consent, loads the main scene behind its overlay, and starts the ad layer.
#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Component.h"

namespace Halcyra {

class Image;
class OpacityGroup;
struct SceneLoad;
struct ServiceError;

class LoadingStartManager final : public Component {
 public:
  // The overlay. It lies inside this object, so that it outlives the start-up scene.
  Handle<OpacityGroup> group;
  Handle<Image> imgLoading;
  float timeLoading = 5;

  static Handle<LoadingStartManager> Instance() { return instance; }

  // Starts the ad layer and the bar. Every outcome of the consent flow calls it, once.
  void Init();

 protected:
  void OnWake() override { instance = this; }
  void OnStart() override;

 private:
  void AskForConsent();
  void OnConsentUpdated(const std::optional<ServiceError>& error);
  void OnConsentFormClosed(const std::optional<ServiceError>& error);
  Routine FillBar();
  Routine FadeAway();

  static inline Handle<LoadingStartManager> instance;
  std::shared_ptr<const SceneLoad> loadSceneAsync;
};

}  // namespace Halcyra
