#include "engine/core/Integrity.h"

#include <array>
#include <cstdint>
#include <numeric>
#include <string>

namespace Halcyra {
namespace {

using CrcTable = std::array<uint32_t, 256>;

constexpr size_t kWord = 4;

template <typename Shift>
constexpr CrcTable MakeTable(Shift shift, int firstBit) {
  CrcTable table{};
  for (uint32_t byte = 0; byte < table.size(); ++byte) {
    table[byte] = byte << firstBit;
    for (int bit = 0; bit < 8; ++bit) table[byte] = shift(table[byte]);
  }
  return table;
}

// One polynomial, which PNG takes from its low end and Ogg from its high end.
constexpr CrcTable kPngTable = MakeTable([](uint32_t crc) { return (crc >> 1) ^ (crc & 1 ? 0xEDB88320 : 0); }, 0);
constexpr CrcTable kOggTable = MakeTable([](uint32_t crc) { return (crc << 1) ^ (crc >> 31 ? 0x04C11DB7 : 0); }, 24);

uint32_t PngCrc(std::string_view bytes) {
  uint32_t crc = ~0u;
  for (const char byte : bytes) crc = (crc >> 8) ^ kPngTable[static_cast<uint8_t>(crc ^ byte)];
  return ~crc;
}

uint32_t OggCrc(std::string_view bytes) {
  uint32_t crc = 0;
  for (const char byte : bytes) crc = (crc << 8) ^ kOggTable[static_cast<uint8_t>((crc >> 24) ^ byte)];
  return crc;
}

uint32_t Append(uint32_t word, uint8_t byte) { return word << 8 | byte; }

uint32_t BigEndianAt(std::string_view bytes, size_t at) {
  const std::string_view word = bytes.substr(at, kWord);
  return std::accumulate(word.begin(), word.end(), 0u, Append);
}

uint32_t LittleEndianAt(std::string_view bytes, size_t at) {
  const std::string_view word = bytes.substr(at, kWord);
  return std::accumulate(word.rbegin(), word.rend(), 0u, Append);
}

// A chunk is a length, a type, that many bytes, and the checksum of the last two.
bool AreWholePngChunks(std::string_view rest) {
  constexpr size_t kFrameSize = 3 * kWord;
  while (rest.size() >= kFrameSize) {
    const size_t length = BigEndianAt(rest, 0);
    if (length > rest.size() - kFrameSize) return false;
    const std::string_view chunk = rest.substr(kWord, kWord + length);
    if (PngCrc(chunk) != BigEndianAt(rest, kWord + chunk.size())) return false;
    if (chunk.starts_with("IEND")) return true;
    rest.remove_prefix(kFrameSize + length);
  }
  return false;
}

size_t SumOf(std::string_view bytes) {
  return std::accumulate(bytes.begin(), bytes.end(), size_t{0}, [](size_t sum, uint8_t byte) { return sum + byte; });
}

// A table is its kind, how many codes it has of each length, and a byte for each code. The decoder trusts the
// counts, and would write past the end of its arrays.
bool AreSoundHuffmanTables(std::string_view rest) {
  constexpr size_t kLengths = 16, kMostCodes = 256;
  while (rest.size() > kLengths) {
    const size_t codes = SumOf(rest.substr(1, kLengths));
    if (codes > kMostCodes || 1 + kLengths + codes > rest.size()) return false;
    rest.remove_prefix(1 + kLengths + codes);
  }
  return rest.empty();
}

// A segment is 0xFF, a marker, and a length that counts itself. Between them lie the pixels, with markers of no length.
bool AreWholeJpegSegments(std::string_view rest) {
  constexpr uint8_t kHuffmanTables = 0xC4, kFirstRestart = 0xD0, kStart = 0xD8, kEnd = 0xD9, kPadding = 0xFF;
  constexpr size_t kLengthSize = 2;
  for (size_t at = rest.find('\xFF'); at < rest.size() - 1; at = rest.find('\xFF')) {
    rest.remove_prefix(at + 1);
    const auto marker = static_cast<uint8_t>(rest.front());
    if (marker == kEnd) return true;
    if (marker == 0 || marker == kPadding || (marker >= kFirstRestart && marker <= kStart)) continue;

    const size_t length = BigEndianAt(rest.substr(1, kLengthSize), 0);
    if (length < kLengthSize || length >= rest.size()) return false;
    const std::string_view content = rest.substr(1, length).substr(kLengthSize);
    if (marker == kHuffmanTables && !AreSoundHuffmanTables(content)) return false;
    rest.remove_prefix(1 + length);
  }
  return false;
}

}  // namespace

bool IsWholePicture(std::string_view file) {
  constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
  if (file.starts_with(kPngSignature)) return AreWholePngChunks(file.substr(kPngSignature.size()));
  return AreWholeJpegSegments(file);
}

// A page is a header, the lengths of its segments, and the segments. Its checksum counts its own place as zeros.
bool IsWholeOgg(std::string_view file) {
  constexpr size_t kFlagsAt = 5, kNumberAt = 18, kCrcAt = 22, kHeaderSize = 27;
  constexpr char kLastPageFlag = 4;
  for (uint32_t number = 0; file.size() >= kHeaderSize; ++number) {
    const size_t segmentCount = static_cast<uint8_t>(file[kHeaderSize - 1]);
    const size_t size = kHeaderSize + segmentCount + SumOf(file.substr(kHeaderSize, segmentCount));
    if (size > file.size() || LittleEndianAt(file, kNumberAt) != number) return false;

    std::string page(file.substr(0, size));
    page.replace(kCrcAt, kWord, kWord, '\0');
    if (OggCrc(page) != LittleEndianAt(file, kCrcAt)) return false;
    if (page[kFlagsAt] & kLastPageFlag) return true;
    file.remove_prefix(size);
  }
  return false;
}

}  // namespace Halcyra
