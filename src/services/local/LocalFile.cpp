#include "services/local/LocalFile.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/platform/Diagnostics.h"
#include "engine/platform/Storage.h"

namespace Halcyra {

LocalFile::~LocalFile() {
  platform.storage.Flush();
  ReportFailedWrite();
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
  ReportFailedWrite();
  if (!isInTheWay) platform.storage.Replace(name, std::move(content));
}

void LocalFile::SetAside(std::string_view reason) {
  std::string outcome;
  try {
    outcome = "it is kept as " + platform.storage.SetAside(name);
  } catch (const std::runtime_error& error) {
    isInTheWay = true;
    outcome = fmt::format("it cannot be moved either ({})", error.what());
  }
  platform.diagnostics.ReportStorageTrouble(fmt::format("{} cannot be read ({}); {}", name, reason, outcome));
}

void LocalFile::ReportFailedWrite() {
  if (const auto failure = platform.storage.TakeFailure(name)) {
    platform.diagnostics.ReportStorageTrouble(fmt::format("{} could not be saved: {}", name, *failure));
  }
}

}  // namespace Halcyra
