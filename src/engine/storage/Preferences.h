// The persistent key-value store, reached as `Prefs()`. Values live in memory; a frame that changed any hands one
// whole snapshot to the host. A missing value, or one of another type, reads as the default.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Ambient.h"
#include "engine/core/Event.h"

namespace Halcyra {

class Diagnostics;
class Storage;

class Preferences final : public Ambient<Preferences> {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  static constexpr const char* kFileName = "preferences.json";

  // The file's form. Parsing throws std::runtime_error on anything but a JSON object.
  static Values Parse(std::string_view json);
  static std::string Serialise(const Values& values);

  // Every write, changed or not.
  Event<std::string_view, const Value&> written;

  Preferences(Storage& storage, Diagnostics& diagnostics);

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  // Null when there is none.
  const Value* Find(std::string_view key) const;

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
  void Set(std::string_view key, Value value);

  // Writes whatever changed, and returns once it is on disk. The engine does so when the game leaves the foreground.
  void Flush();

 private:
  friend class Engine;

  // For the engine, at the end of each frame.
  void Save(float elapsedSeconds);

  void Load();
  // `trouble`, when given, is the line that the move completes.
  void MoveDamagedFile(const std::string& trouble = {});
  void Write();
  void NoteOutcome();
  void Postpone(const std::string& failure);

  Storage& storage;
  Diagnostics& diagnostics;
  Values values;
  bool isChanged = false;
  bool isFileInTheWay = false;  // A damaged file could not be set aside, and must not be overwritten.
  std::optional<float> secondsToRetry;
  std::string lastFailure;
};

inline Preferences& Prefs() { return Preferences::Current(); }

}  // namespace Halcyra
