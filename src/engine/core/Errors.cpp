/*
 * Makes the text of errors and passes it on: Fail throws it, and ReportCurrentException sends what
 * was caught to the platform's diagnostics. Printable walks its text one character at a time,
 * copying as many bytes as PrintableLength allows and escaping a single byte when that is 0.
 */
#include "engine/core/Errors.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/platform/Diagnostics.h"
#include "engine/platform/Platform.h"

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
  // The text must not be empty, which the loop in Printable ensures.
  const unsigned char lead = byte(0);
  if (lead < kFirstPrintable || lead == kDelete) return 0;
  if (lead < 0x80) return 1;
  // Bytes from 0x80 to 0xBF only continue a sequence, and 0xC0 and 0xC1 could start only overlong
  // forms, so none of them may lead.
  const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || text.size() < length) return 0;
  // Keeps the lead's payload bits. For 0xC3 0xA9 the mask is 0x1F, which leaves 3, and the loop
  // makes 3 << 6 | 0x29 = 0xE9.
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

}  // namespace

std::string Printable(std::string_view text) {
  std::string printable;
  while (!text.empty()) {
    const size_t length = PrintableLength(text);
    if (length == 0) {
      printable += fmt::format("\\x{:02X}", static_cast<unsigned char>(text.front()));
      // Skips one byte only, so that a valid character right after a broken one is still found.
      text.remove_prefix(1);
    } else {
      printable += text.substr(0, length);
      text.remove_prefix(length);
    }
  }
  return printable;
}

void Fail(std::string_view message) { throw std::logic_error(std::string(message)); }

std::string TypeName(const std::type_info& type) {
  // The demangler allocates with malloc, so the result must go to free. It is null on failure, and
  // then the raw name serves.
  const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
  std::string name = demangled ? demangled.get() : type.name();
  for (const std::string_view noise : {"Halcyra::", "(anonymous namespace)::"}) {
    for (size_t at = name.find(noise); at != std::string::npos; at = name.find(noise, at)) name.erase(at, noise.size());
  }
  return name;
}

void ReportCurrentException(std::string_view where) {
  std::string report(where);
  if (!report.empty()) report += ": ";
  try {
    // Rethrowing is how the type of the current exception is learned. It works only while one is
    // being handled; otherwise it terminates the program.
    throw;
  } catch (const std::exception& error) {
    report += error.what();
  } catch (...) {
    report += "an exception of an unknown type";
  }
  Platform::Current().diagnostics.ReportError(report);
}

}  // namespace Halcyra
