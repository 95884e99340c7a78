// A phone in a scripted hand: the real game on the headless host. It outlives any number of launches.
// Whatever goes against the script, an exception from game code included, throws std::runtime_error.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/App.h"
#include "drive/Transcript.h"
#include "engine/storage/Preferences.h"
#include "hosts/headless/HeadlessHost.h"
#include "hosts/headless/OffscreenView.h"
#include "services/local/ServiceConditions.h"

namespace Halcyra {

class SceneObject;

namespace Drive {

struct PlayerOptions {
  uint64_t seed = 1;
  std::optional<std::filesystem::path> dataFolder;
  Extent size{540, 1170};
  std::ostream* output = nullptr;
};

class Player {
 public:
  const PlayerOptions options;
  Transcript transcript;
  HeadlessHost host;
  ServiceConditions conditions;
  // Raised after every frame.
  Event<> stepped;

  explicit Player(PlayerOptions chosen);

  // Does nothing while the game is running.
  void Launch();
  void Quit();
  App& Game() { return app.value(); }

  void Print(std::string line);
  void StorePreference(const std::string& key, const Preferences::Value& value);
  void SetCameraPicture(const std::string& assetPath);

  void Step();
  void Wait(float seconds);

  // These take pixels, and run one frame each. A finger that is not down cannot be moved or lifted.
  void Press(int finger, Vec2 pixel);
  void Move(int finger, Vec2 pixel);
  void Release(int finger);
  bool IsDown(int finger) const { return fingers.contains(finger); }

  // With the first free finger.
  void Tap(Vec2 pixel);
  void Drag(Vec2 pixel, Vec2 canvasUnits, float seconds);

  void Shake(float g, float seconds);
  void CloseAd(bool watchesToTheEnd);
  void LeaveFor(float seconds);
  void SaveScreenshot(const std::filesystem::path& path);

 private:
  void WatchPhoneAndServices();
  void WatchRun();
  void PassOnReports();
  int FreeFinger() const;
  Vec2& PlaceOf(int finger);

  std::unique_ptr<OffscreenView> view;
  std::map<int, Vec2> fingers;
  uint64_t framesSinceLaunch = 0;
  bool isScriptWriting = false;
  std::optional<App> app;  // Last, for its ending still prints.
};

// The object is the ancestor or one of its descendants.
bool IsWithin(const SceneObject* object, const SceneObject& ancestor);
// The pixel at the object's centre.
Vec2 PixelOf(const SceneObject& object);
// Why a tap on its centre would not reach the object; nothing if it would.
std::optional<std::string> ObstacleTo(SceneObject& object);

}  // namespace Drive
}  // namespace Halcyra
