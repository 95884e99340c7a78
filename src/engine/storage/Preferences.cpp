/*
 * Keeps the values in memory and the file in step with them. Load fills the map once, and Set only
 * marks a change; Save, called each frame, or Flush turns the mark into a whole-file Write.
 * Storage answers later, so NoteOutcome collects the result before either decides what to do. A
 * failure goes to Postpone, whose timer keeps the write pending although `isChanged` is already
 * false.
 */
#include "engine/storage/Preferences.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/platform/Diagnostics.h"
#include "engine/platform/Storage.h"

namespace Halcyra {
namespace {

constexpr float kRetrySeconds = 2;

// Asked for in every frame, so it is made only once.
const std::string& FileName() {
  static const std::string name = Preferences::kFileName;
  return name;
}

template <typename T>
bool Fits(const nlohmann::json& number) {
  // The range is checked in double, before the narrowing cast: 3000000000 does not fit an int, so
  // Parse drops that member.
  const auto value = number.get<double>();
  return value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max();
}

template <typename T, typename Fallback>
T ValueOr(const Preferences::Value* value, Fallback fallback) {
  // `get_if` gives null for a null pointer as well as for another type, so a missing key and a
  // stored int read as a float both give the fallback.
  const T* typed = std::get_if<T>(value);
  return typed ? *typed : T(fallback);
}

}  // namespace

Preferences::Values Preferences::Parse(std::string_view json) {
  // With exceptions turned off, malformed text yields a discarded value, which is no object and so
  // fails the next test.
  const auto document = nlohmann::json::parse(json, nullptr, false);
  if (!document.is_object()) throw std::runtime_error("it is not a JSON object");

  Values parsed;
  for (const auto& member : document.items()) {
    const nlohmann::json& value = member.value();
    if (value.is_string()) parsed[member.key()] = value.get<std::string>();
    // 2 is read back as an int and 2.0 as a float; booleans, nulls, arrays and nested objects are
    // skipped.
    if (value.is_number_integer() && Fits<int>(value)) parsed[member.key()] = value.get<int>();
    if (value.is_number_float() && Fits<float>(value)) parsed[member.key()] = value.get<float>();
  }
  return parsed;
}

std::string Preferences::Serialise(const Values& values) {
  auto document = nlohmann::json::object();
  for (const auto& entry : values) {
    std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
  }
  // Invalid UTF-8 in a string is replaced, where the default handler would throw in the middle of
  // a save.
  return document.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

Preferences::Preferences(Storage& storage, Diagnostics& diagnostics) : storage(storage), diagnostics(diagnostics) {
  Load();
}

int Preferences::GetInt(std::string_view key, int fallback) const { return ValueOr<int>(Find(key), fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) const { return ValueOr<float>(Find(key), fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  return ValueOr<std::string>(Find(key), fallback);
}

const Preferences::Value* Preferences::Find(std::string_view key) const {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : &found->second;
}

void Preferences::Set(std::string_view key, Value value) {
  // Variants compare by type too, so setting 1.0f over an int 1 counts as a change.
  if (const Value* old = Find(key); !old || *old != value) {
    values.insert_or_assign(std::string(key), value);
    isChanged = true;
  }
  written.Raise(key, value);
}

void Preferences::Save(float elapsedSeconds) {
  NoteOutcome();
  if (secondsToRetry) *secondsToRetry -= elapsedSeconds;
  // A fresh change is written at once, without waiting for the timer. After a failure with frames
  // of 0.5 s, the fourth call, counting the one that noted it, retries.
  if (isChanged || (secondsToRetry && *secondsToRetry <= 0)) Write();
}

void Preferences::Flush() {
  // Settles a write already under way first, so that its failure is known and the write is
  // repeated here.
  storage.Flush();
  NoteOutcome();
  if (!isChanged && !secondsToRetry) return;
  Write();
  storage.Flush();
  NoteOutcome();
}

// What could not be read is set aside at once where the storage allows, so that one line tells both.
void Preferences::Load() {
  try {
    if (const auto json = storage.Read(FileName())) values = Parse(*json);
  } catch (const std::runtime_error& error) {
    // Set before the move is tried, so that a failed move leaves the file protected from Write.
    isFileInTheWay = true;
    MoveDamagedFile(fmt::format("{} could not be read ({}); starting from the defaults", kFileName, error.what()));
  }
}

void Preferences::MoveDamagedFile(const std::string& trouble) {
  try {
    const std::string keptAs = storage.SetAside(FileName());
    isFileInTheWay = false;
    diagnostics.ReportStorageTrouble(trouble.empty()
                                         ? fmt::format("the old {} is kept as {}", kFileName, keptAs)
                                         : fmt::format("{}, and the old one is kept as {}", trouble, keptAs));
  } catch (const std::runtime_error& error) {
    // Only Load passes `trouble`; later attempts from Write leave it empty and do not repeat that
    // line.
    if (!trouble.empty()) diagnostics.ReportStorageTrouble(trouble);
    Postpone(error.what());
  }
}

void Preferences::Write() {
  isChanged = false;
  secondsToRetry.reset();
  // If the move fails again, nothing is written, but Postpone has set the timer and the values
  // wait in memory.
  if (isFileInTheWay) MoveDamagedFile();
  if (!isFileInTheWay) storage.Replace(FileName(), Serialise(values));
}

// A full disk fails every retry in the same words; saying them once is enough, until a save goes through.
void Preferences::NoteOutcome() {
  const auto outcome = storage.TakeOutcome(FileName());
  if (!outcome) return;
  if (!outcome->isSaved) {
    Postpone(outcome->trouble);
    return;
  }
  // After a success, even the same failure is news again.
  lastFailure.clear();
  if (!outcome->trouble.empty()) diagnostics.ReportStorageTrouble(outcome->trouble);
}

void Preferences::Postpone(const std::string& failure) {
  secondsToRetry = kRetrySeconds;
  if (std::exchange(lastFailure, failure) == failure) return;
  diagnostics.ReportStorageTrouble(fmt::format("{} could not be saved ({}); trying again", kFileName, failure));
}

}  // namespace Halcyra
