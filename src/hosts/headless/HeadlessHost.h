// The host of scripts and tests. Its devices are plain objects to set and to watch; it outlives any number of runs.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/platform/AssetSource.h"
#include "engine/platform/Cameras.h"
#include "engine/platform/Clocks.h"
#include "engine/platform/Diagnostics.h"
#include "engine/platform/Http.h"
#include "engine/platform/Phone.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Storage.h"
#include "hosts/native/FileAssets.h"
#include "hosts/native/StillCameras.h"

namespace Halcyra {

// The real assets, unless a test puts something else in a file's place.
class PatchedAssets final : public AssetSource {
 public:
  std::map<std::string, std::optional<std::string>> patches;
  bool hasArrived = true;
  // Every path that has been asked for.
  std::set<std::string> requested;

  std::optional<std::string> Read(const std::string& path) override;
  bool HasArrived() const override { return hasArrived; }

 private:
  FileAssets files;
};

class ScriptedClocks final : public Clocks {
 public:
  DateTime now;

  explicit ScriptedClocks(uint64_t seed);

  double Now() override { return now.seconds; }
  uint64_t RandomSeed() override { return seeds.Bits(); }

 private:
  Random seeds;
};

class RecordedDiagnostics final : public Diagnostics {
 public:
  std::vector<std::string> errors;
  std::vector<std::string> storageTroubles;

  std::vector<std::string> LogLines();

  void Log(LogLevel level, std::string_view line) override;
  void ReportError(std::string_view message) override { errors.emplace_back(message); }
  void ReportStorageTrouble(std::string_view message) override { storageTroubles.emplace_back(message); }

 private:
  std::mutex mutex;
  std::vector<std::string> lines;
};

class ScriptedPhone final : public Phone, private CameraService, private VibratorService {
 public:
  Vec3 acceleration{0, -1, 0};
  bool isOnline = true;
  std::string operatingSystem = "Headless / API-33";
  // Makes the torch and the vibrator throw.
  bool isBroken = false;

  // Every call that reaches the phone.
  Event<bool> torchSwitched;
  Event<int64_t> vibrated;

  bool IsTorchOn() const { return isTorchOn; }

  Vec3 Acceleration() override { return acceleration; }
  bool IsInternetReachable() override { return isOnline; }
  std::string OperatingSystem() override { return operatingSystem; }
  CameraService& Camera() override { return *this; }
  VibratorService& Vibrator() override { return *this; }
  void Rest() override;

 private:
  std::vector<std::string> GetCameraIdList() override { return {"0"}; }
  void SetTorchMode(const std::string& cameraId, bool on) override;
  void Vibrate(int64_t milliseconds) override;
  void Vibrate(std::span<const int64_t> pattern, int repeat) override;
  void Cancel() override {}

  bool isTorchOn = false;
};

class HeadlessHost {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60;

  PatchedAssets assets;
  StillCameras cameras;
  ScriptedClocks clocks;
  RecordedDiagnostics diagnostics;
  ScriptedPhone phone;
  std::unique_ptr<Http> http;
  std::unique_ptr<Storage> storage;

  // Without a data folder the saved files live in memory.
  explicit HeadlessHost(uint64_t seed = 1, const std::optional<std::filesystem::path>& dataFolder = {});

  Platform GetPlatform() { return {assets, cameras, clocks, diagnostics, *http, phone, *storage}; }

  // Runs one frame of the present run, and moves the wall clock with it.
  void Step();
};

}  // namespace Halcyra
