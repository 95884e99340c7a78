#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Platform.h"

namespace Halcyra {

// One of the services' files in the data folder. Trouble with it goes to the host, and never stops a service.
class LocalFile final {
 public:
  explicit LocalFile(std::string name) : name(std::move(name)) {}
  ~LocalFile();
  LocalFile(const LocalFile&) = delete;
  LocalFile& operator=(const LocalFile&) = delete;

  // Nothing if it is missing, or unreadable and therefore set aside.
  std::optional<std::string> Read();
  void Write(std::string content);
  // Moves a damaged file out of the way. One that will not move is never overwritten.
  void SetAside(std::string_view reason);

 private:
  void NoteOutcome();

  const Platform& platform = Platform::Current();
  std::string name;
  bool isInTheWay = false;
  std::string lastFailure;
};

}  // namespace Halcyra
