/*
 * Reads and saves one file through the platform's storage and reports trouble to the diagnostics.
 * The result of a save is not known when `Write` returns: the next `Write` or the destructor
 * collects it. A file that can be neither read nor moved blocks later saves.
 */
#include "services/local/LocalFile.h"

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/platform/Diagnostics.h"
#include "engine/platform/Storage.h"

namespace Halcyra {

LocalFile::~LocalFile() {
  // The flush must come first, or the outcome of the last save might not be there to collect.
  platform.storage.Flush();
  NoteOutcome();
}

std::optional<std::string> LocalFile::Read() {
  try {
    return platform.storage.Read(name);
  } catch (const std::runtime_error& error) {
    SetAside(error.what());
    return std::nullopt;
  }
}

void LocalFile::Write(std::string content) {
  // Collects the outcome of an earlier save, before a new one is handed over.
  NoteOutcome();
  if (!isInTheWay) platform.storage.Replace(name, std::move(content));
}

void LocalFile::SetAside(std::string_view reason) {
  std::string outcome;
  try {
    outcome = "it is kept as " + platform.storage.SetAside(name);
  } catch (const std::runtime_error& error) {
    // Nothing resets this, so `Write` leaves the file alone for as long as this object lives.
    isInTheWay = true;
    outcome = fmt::format("it cannot be moved either ({})", error.what());
  }
  platform.diagnostics.ReportStorageTrouble(
      fmt::format("{} cannot be read ({}); {}", name, Printable(reason), outcome));
}

// A journal saves at every event, and a full disk fails each save in the same words. Saying them once is enough,
// until a save goes through.
void LocalFile::NoteOutcome() {
  const auto outcome = platform.storage.TakeOutcome(name);
  if (!outcome) return;
  if (outcome->isSaved) {
    // The same failure is worth reporting again after a success: full, full, saved, full gives two
    // failure reports.
    lastFailure.clear();
    // A save can go through and still have something to report.
    if (!outcome->trouble.empty()) platform.diagnostics.ReportStorageTrouble(outcome->trouble);
  } else if (std::exchange(lastFailure, outcome->trouble) != outcome->trouble) {
    platform.diagnostics.ReportStorageTrouble(fmt::format("{} could not be saved: {}", name, outcome->trouble));
  }
}

}  // namespace Halcyra
