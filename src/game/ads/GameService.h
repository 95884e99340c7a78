// Starts analytics and the remote configuration, on its own. Nothing in the game waits for it.
#pragma once

#include <atomic>
#include <memory>
#include <string_view>

#include "game/foundation/Singleton.h"

namespace Halcyra {

enum class VerifyFirebase { Verifying, Done, Error };

class GameService final : public Singleton<GameService> {
 public:
  static constexpr std::string_view kClassName = "GameService";
  static constexpr SingletonAttribute kAttribute{"GameService", true};

  bool FirebaseInitialized = false;
  // The fetch has ended, well or badly, or will never be made because the set-up failed.
  bool IsLoadRemoteConfigSucces = false;

  VerifyFirebase Readiness() const { return *firebaseReady; }

 protected:
  void OnWake() override;
  void OnStart() override { InitData(); }

 private:
  void InitData();
  Routine InitFirebase();
  void InitializeFirebase();

  // The check's worker shares this and nothing else, so it may outlive the component.
  std::shared_ptr<std::atomic<VerifyFirebase>> firebaseReady =
      std::make_shared<std::atomic<VerifyFirebase>>(VerifyFirebase::Verifying);
};

}  // namespace Halcyra
