#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "services/local/LocalFile.h"

namespace Halcyra {

// A file of JSON lines, one for each event. The oldest lines make room for new ones.
class Journal final {
 public:
  using Witness = Event<std::string_view, std::string_view>;

  static constexpr size_t kMaxBytes = size_t{64} * 1024;

  explicit Journal(std::string fileName);

  // `witness` hears the event's name, and its details as JSON.
  void Append(std::string_view event, const nlohmann::ordered_json& details, const Witness& witness = {});

 private:
  LocalFile file;
  std::string lines;
};

}  // namespace Halcyra
