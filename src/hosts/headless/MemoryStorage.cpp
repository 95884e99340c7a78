/*
 * Keeps saved files in a map and fails on demand as a disk would. Replace reports a refusal
 * through TakeOutcome, while Read and SetAside throw.
 */
#include "hosts/headless/MemoryStorage.h"

#include <stdexcept>
#include <string>

namespace Halcyra {
namespace {

constexpr const char* kFullMessage = "the storage is full";

}  // namespace

std::optional<std::string> MemoryStorage::Read(const std::string& name) {
  const auto file = files.find(name);
  if (file == files.end()) return {};
  if (file->second.size() > kMaxFileBytes) throw std::runtime_error("cannot read " + name + ": " + TooLarge());
  return file->second;
}

void MemoryStorage::Replace(const std::string& name, std::string content) {
  if (isFull) {
    outcomes[name] = {.trouble = kFullMessage};
  } else if (content.size() > kMaxFileBytes) {
    outcomes[name] = {.trouble = "cannot write " + name + ": " + TooLarge()};
  } else {
    outcomes[name] = {.isSaved = true};
    // Reached only on success, so a refused write leaves the old content in place.
    files[name] = std::move(content);
  }
}

std::optional<Storage::Outcome> MemoryStorage::TakeOutcome(const std::string& name) {
  // Extracting removes the entry, so an outcome is handed out once.
  auto outcome = outcomes.extract(name);
  if (!outcome) return {};
  return outcome.mapped();
}

std::string MemoryStorage::SetAside(const std::string& name) {
  if (isFull) throw std::runtime_error(kFullMessage);
  if (refusesSetAside) throw std::runtime_error("the file cannot be moved");
  std::string aside = name + ".damaged";
  for (int number = 1; files.contains(aside); ++number) aside = name + ".damaged." + std::to_string(number);
  // The right side is evaluated first, so an unknown name throws std::out_of_range before an entry
  // for aside is made.
  files[aside] = files.at(name);
  files.erase(name);
  return aside;
}

}  // namespace Halcyra
