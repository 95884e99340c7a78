/*
 * Checks picture and Ogg bytes for damage by walking their structure and recomputing checksums,
 * without decoding them. PNG chunks and Ogg pages are stepped through from the front up to the one
 * that marks the end, and running out of bytes before it counts as damage. The two formats differ
 * in the direction of their checksum, its start value and their byte order, hence the paired
 * tables and readers. Without a PNG signature, a picture is only checked for the JPEG end marker.
 */
#include "engine/assets/Integrity.h"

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
    // The byte goes to the end that the shift consumes first: bit 0 for a right shift, bit 24 for
    // a left one.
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

// Bytes 0, 0, 1, 2 give 258. Callers make sure that four bytes remain, as substr would quietly
// return fewer.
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
    // Subtracting from the size, which the loop keeps at 12 or more, cannot wrap as adding to a
    // huge length might.
    if (length > rest.size() - kFrameSize) return false;
    // For a length of 13 this is 17 bytes from offset 4, with the checksum at 21 and the next
    // chunk at 25.
    const std::string_view chunk = rest.substr(kWord, kWord + length);
    if (PngCrc(chunk) != BigEndianAt(rest, kWord + chunk.size())) return false;
    if (chunk.starts_with("IEND")) return true;
    rest.remove_prefix(kFrameSize + length);
  }
  return false;
}

}  // namespace

bool IsWholePicture(std::string_view file) {
  constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
  constexpr std::string_view kJpegEnd = "\xFF\xD9";
  if (file.starts_with(kPngSignature)) return AreWholePngChunks(file.substr(kPngSignature.size()));
  return file.ends_with(kJpegEnd);
}

// A page is a header, the lengths of its segments, and the segments. Its checksum counts its own place as zeros.
bool IsWholeOgg(std::string_view file) {
  constexpr size_t kFlagsAt = 5, kNumberAt = 18, kCrcAt = 22, kHeaderSize = 27;
  constexpr char kLastPageFlag = 4;
  // Pages must count up from 0 without a gap, so a lost page fails even if the others are intact.
  for (uint32_t number = 0; file.size() >= kHeaderSize; ++number) {
    const size_t segmentCount = static_cast<uint8_t>(file[kHeaderSize - 1]);
    size_t size = kHeaderSize + segmentCount;
    // Two segments of 255 and 10 bytes make a page of 27 + 2 + 265 = 294.
    for (const char length : file.substr(kHeaderSize, segmentCount)) size += static_cast<uint8_t>(length);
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
