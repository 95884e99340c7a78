/*
 * Keeps the whole journal in memory and writes it out again after each event that fits. Reading
 * happens once, in the constructor.
 */
#include "services/local/Journal.h"

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"

namespace Halcyra {
namespace {

std::string OneLine(const nlohmann::ordered_json& value) {
  return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

Journal::Journal(std::string fileName) : file(std::move(fileName)), lines(file.Read().value_or("")) {
  // If the last line was cut short, the next event still starts on a line of its own.
  if (!lines.empty() && lines.back() != '\n') lines += '\n';
}

void Journal::Append(std::string_view event, const nlohmann::ordered_json& details, const Witness& witness) {
  witness.Raise(event, OneLine(details));

  const std::string line = OneLine({{"time", DateTime::Now().ToString()}, {"event", event}, {"details", details}});
  // With its newline such a line would exceed the limit by itself. The witness has heard the event
  // all the same.
  if (line.size() >= kMaxBytes) return;
  lines += line + '\n';
  // Cuts at a line's end. If the limit were 10 and there were 14 bytes, the search would start at
  // index 3: a newline there removes 4 bytes and leaves exactly 10.
  if (lines.size() > kMaxBytes) lines.erase(0, lines.find('\n', lines.size() - kMaxBytes - 1) + 1);
  file.Write(lines);
}

}  // namespace Halcyra
