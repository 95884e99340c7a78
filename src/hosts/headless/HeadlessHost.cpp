/*
 * Gives a run devices that a script can set and watch. Reads of assets are noted and may be
 * patched, log lines are kept, and the phone turns its calls into events. Step moves the clock by
 * one fixed frame and then runs the engine's frame, so that frame already sees the new time.
 */
#include "hosts/headless/HeadlessHost.h"

#include <stdexcept>

#include "engine/Engine.h"
#include "hosts/headless/MemoryStorage.h"
#include "hosts/native/CurlHttp.h"
#include "hosts/native/FileStorage.h"

namespace Halcyra {

std::optional<std::string> PatchedAssets::Read(const std::string& path) {
  requested.insert(path);
  const auto patch = patches.find(path);
  // A patch that holds no string makes the file seem missing, even if the real one exists.
  return patch == patches.end() ? files.Read(path) : patch->second;
}

ScriptedClocks::ScriptedClocks(uint64_t seed) : now(DateTime::Parse("2030-01-15 12:00:00").value()), seeds(seed) {}

std::vector<std::string> RecordedDiagnostics::LogLines() {
  const std::lock_guard lock(mutex);
  return lines;
}

void RecordedDiagnostics::Log(LogLevel /*level*/, std::string_view line) {
  const std::lock_guard lock(mutex);
  lines.emplace_back(line);
}

void ScriptedPhone::Rest() {
  // Clears the flag before raising the event, so a second Rest raises nothing.
  if (std::exchange(isTorchOn, false)) torchSwitched.Raise(false);
}

void ScriptedPhone::SetTorchMode(const std::string& /*cameraId*/, bool on) {
  if (isBroken) throw std::runtime_error("the torch is broken");
  isTorchOn = on;
  torchSwitched.Raise(on);
}

void ScriptedPhone::Vibrate(int64_t milliseconds) {
  if (isBroken) throw std::runtime_error("the vibrator is broken");
  vibrated.Raise(milliseconds);
}

void ScriptedPhone::Vibrate(std::span<const int64_t> pattern, int /*repeat*/) {
  // Odd entries are pulses and even ones pauses: {0, 200, 100, 300} raises 200 and then 300.
  for (size_t pulse = 1; pulse < pattern.size(); pulse += 2) Vibrate(pattern[pulse]);
}

HeadlessHost::HeadlessHost(uint64_t seed, const std::optional<std::filesystem::path>& dataFolder)
    : clocks(seed), http(std::make_unique<CurlHttp>()) {
  if (dataFolder) {
    storage = std::make_unique<FileStorage>(*dataFolder);
  } else {
    storage = std::make_unique<MemoryStorage>();
  }
}

void HeadlessHost::Step() {
  clocks.now.seconds += kFrameSeconds;
  Engine::Current().Frame(kFrameSeconds);
}

}  // namespace Halcyra
