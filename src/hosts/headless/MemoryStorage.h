#pragma once

#include <map>

#include "engine/platform/Storage.h"

namespace Halcyra {

// A data folder that lasts as long as its host.
class MemoryStorage final : public Storage {
 public:
  std::map<std::string, std::string> files;
  // Makes every change fail, as a full or read-only disk does.
  bool isFull = false;
  // Makes only SetAside fail, so that a damaged file stays in the way of writes that would succeed.
  bool refusesSetAside = false;

  std::optional<std::string> Read(const std::string& name) override;
  void Replace(const std::string& name, std::string content) override;
  std::optional<Outcome> TakeOutcome(const std::string& name) override;
  std::string SetAside(const std::string& name) override;
  void Flush() override {}

 private:
  std::map<std::string, Outcome> outcomes;
};

}  // namespace Halcyra
