#include "services/local/LocalFile.h"

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/platform/Diagnostics.h"
#include "engine/platform/Storage.h"

namespace Halcyra {
namespace {

constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7F;
constexpr char32_t kFirstC1Control = 0x80;
constexpr char32_t kLastC1Control = 0x9F;

// The length of the UTF-8 sequence that starts the text, if it is a well-formed one of a character that can be
// printed; otherwise 0.
size_t PrintableLength(std::string_view text) {
  const auto byte = [&text](size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(0);
  if (lead < kFirstPrintable || lead == kDelete) return 0;
  if (lead < 0x80) return 1;
  const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || text.size() < length) return 0;
  char32_t point = lead & (0x7F >> length);
  for (size_t at = 1; at < length; ++at) {
    if ((byte(at) & 0xC0) != 0x80) return 0;
    point = point << 6 | (byte(at) & 0x3F);
  }
  // Overlong forms, surrogates and what lies beyond the last character are no characters.
  const char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (point < shortest[length] || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF) return 0;
  return point >= kFirstC1Control && point <= kLastC1Control ? 0 : length;
}

// A damaged file can hold anything, which a terminal or a log viewer would take for commands or garble.
std::string Printable(std::string_view text) {
  std::string printable;
  while (!text.empty()) {
    const size_t length = PrintableLength(text);
    if (length == 0) {
      printable += fmt::format("\\x{:02X}", static_cast<unsigned char>(text.front()));
      text.remove_prefix(1);
    } else {
      printable += text.substr(0, length);
      text.remove_prefix(length);
    }
  }
  return printable;
}

}  // namespace

LocalFile::~LocalFile() {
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
  NoteOutcome();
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
  platform.diagnostics.ReportStorageTrouble(
      fmt::format("{} cannot be read ({}); {}", name, Printable(reason), outcome));
}

// A journal saves at every event, and a full disk fails each save in the same words. Saying them once is enough,
// until a save goes through.
void LocalFile::NoteOutcome() {
  const auto outcome = platform.storage.TakeOutcome(name);
  if (!outcome) return;
  if (outcome->isSaved) {
    lastFailure.clear();
    if (!outcome->trouble.empty()) platform.diagnostics.ReportStorageTrouble(outcome->trouble);
  } else if (std::exchange(lastFailure, outcome->trouble) != outcome->trouble) {
    platform.diagnostics.ReportStorageTrouble(fmt::format("{} could not be saved: {}", name, outcome->trouble));
  }
}

}  // namespace Halcyra
