/*
 * Makes damaged copies of files, as raw bytes, as JSON or as the JSON inside a binary glTF model.
 * PlacesIn lists where a document can be changed, SpoilJson picks one of those places and a way to
 * change it, and SpoilModel runs SpoilJson on the description and mends the container around it.
 * All choices come from the Random passed in, so equal seeds give equal damage.
 */
#include "damage/Damage.h"

#include <fmt/core.h>

#include <climits>
#include <cstring>

namespace Halcyra {
namespace {

using nlohmann::json;

// Lists a parent before its children. The root has an empty pointer and is skipped, and list
// entries get their index as the key.
void CollectPlaces(const json& value, const json::json_pointer& place, std::vector<json::json_pointer>& places) {
  if (!place.empty()) places.push_back(place);
  if (!value.is_structured()) return;
  for (const auto& member : value.items()) CollectPlaces(member.value(), place / member.key(), places);
}

// A JSON Patch takes members out of objects and entries out of lists alike.
void Remove(json& document, const json::json_pointer& place) {
  document.patch_inplace({{{"op", "remove"}, {"path", place.to_string()}}});
}

json Scaled(const json& number, Random& random) {
  constexpr std::array kFactors{-1.0, 0.0, 0.01, 0.5, 2.0, 10.0, 100.0};
  const double scaled = number.get<double>() * random.Pick(kFactors);
  // Whole numbers stay whole: 5 times 0.5 is stored as 2, so the type does not give the change
  // away.
  return number.is_number_float() ? json(scaled) : json(static_cast<int64_t>(scaled));
}

// Often the same field of another entry, which is the likeliest to pass for sound.
json Relative(const json& document, const json::json_pointer& place, Random& random) {
  std::vector<json::json_pointer> places = PlacesIn(document);
  // Half the time only places with the same last key stay: for "/guns/0/icon", the other icons.
  // The place itself is always among them, so there is something to pick, and the value may come
  // out unchanged.
  if (random.Int(0, 2) == 0) std::erase_if(places, [&](const auto& other) { return other.back() != place.back(); });
  return document.at(random.Pick(places));
}

}  // namespace

const std::vector<json>& OddValues() {
  static const std::vector<json> values = [] {
    auto odd = json::parse(R"([
      2147483647, -2147483648, "", null, -1, 0, 1, 2, 99, 2147483648, 18446744073709551615, 0.5, -3e38, 1e300, 1e-300,
      true, [], [[]], {}, {"a": 1}, "7", "2147483647", "-2147483648", "1e999", "nan", "two\nlines", "\u0000",
      "{0} {} %s %n", "é😀", "..", "data", "data/guns.json", "sprites/coin.png", "sounds/click.ogg",
      "models/tips/bore.glb", "models/guns/smg.glb", "0000-01-01 00:00:00", "9999-12-31 23:59:59",
      "2030-02-30 12:00:00", "null", "{\"a\":", "{\"a\":1}"])")
                   .get<std::vector<json>>();
    // Harmless as a text, but deeply nested for code that parses the text as JSON.
    odd.emplace_back(std::string(100'000, '['));
    return odd;
  }();
  return values;
}

std::vector<json::json_pointer> PlacesIn(const json& document) {
  std::vector<json::json_pointer> places;
  CollectPlaces(document, json::json_pointer(), places);
  return places;
}

Spoilt SpoilBytes(const std::string& original, Random& random) {
  // Headers are short, and deserve more than their share.
  constexpr size_t kHeaderSize = 200;
  // One time in four within the first 200 bytes, else anywhere.
  const size_t at = random.Index(random.Int(0, 4) == 0 ? std::min(original.size(), kHeaderSize) : original.size());
  // At least 1 and never past the end: at 990 of 1000 bytes, the stretch is 1 to 10 long. Half the
  // time it is at most 2.
  const size_t count =
      1 + random.Index(std::min(original.size() - at, random.Int(0, 2) == 0 ? size_t{2} : kHeaderSize));
  std::string bytes = original;
  switch (random.Int(0, 4)) {
    case 0:
      return {bytes.substr(0, at), fmt::format("cut at {}", at)};
    case 1:
      return {bytes.erase(at, count), fmt::format("{} bytes lost at {}", count, at)};
    case 2:
      // The filler is chosen to differ from the first byte, so a stretch that is blank already
      // still changes.
      bytes.replace(at, count, count, bytes[at] == '\xFF' ? '\0' : '\xFF');
      return {bytes, fmt::format("{} bytes blanked at {}", count, at)};
    default:
      // XOR with 1 to 255 changes each byte; 0 would leave it as it was.
      for (size_t i = at; i < at + count; ++i) bytes[i] = static_cast<char>(bytes[i] ^ random.Int(1, UCHAR_MAX + 1));
      return {bytes, fmt::format("{} bytes garbled at {}", count, at)};
  }
}

Spoilt SpoilJson(const std::string& original, Random& random) {
  json document = json::parse(original);
  const std::vector<json::json_pointer> places = PlacesIn(document);
  const json::json_pointer& place = random.Pick(places);
  const int way = random.Int(0, 6);
  if (way == 0) {
    Remove(document, place);
    return {document.dump(), place.to_string() + " removed"};
  }
  json& value = document.at(place);
  if (way <= 2) {
    value = random.Pick(OddValues());
  } else {
    // Ways 3 and 4 scale a number; any other value, and way 5, takes a relative. That comes back
    // as a copy, so even a parent can be put inside its own child.
    value = way <= 4 && value.is_number() ? Scaled(value, random) : Relative(document, place, random);
  }
  return {document.dump(), fmt::format("{} = {:.80}", place.to_string(), value.dump())};
}

Spoilt SpoilModel(const std::string& original, Random& random) {
  // The layout of binary glTF: a 12-byte header that ends with the file's size, then the size and
  // type of the first chunk, then its JSON.
  constexpr size_t kFileSizeAt = 8, kDescriptionSizeAt = 12, kDescriptionAt = 20, kAlignment = 4;
  uint32_t oldSize = 0;
  std::memcpy(&oldSize, &original[kDescriptionSizeAt], sizeof oldSize);
  Spoilt description = SpoilJson(original.substr(kDescriptionAt, oldSize), random);
  while (description.bytes.size() % kAlignment != 0) description.bytes += ' ';

  std::string bytes = original;
  bytes.replace(kDescriptionAt, oldSize, description.bytes);
  const auto store = [&bytes](size_t at, uint32_t size) { std::memcpy(&bytes[at], &size, sizeof size); };
  // Both sizes follow the new length, a multiple of 4 after padding, so the reader gets to the
  // damaged JSON instead of stopping at the container.
  store(kFileSizeAt, static_cast<uint32_t>(bytes.size()));
  store(kDescriptionSizeAt, static_cast<uint32_t>(description.bytes.size()));
  return {bytes, description.how};
}

}  // namespace Halcyra
