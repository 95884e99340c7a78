// Seeded ways of spoiling a file. Each says what it did, for the message of a failure.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Random.h"

namespace Halcyra {

struct Spoilt {
  std::string bytes;
  std::string how;
};

// Of every type, at and past every limit, and texts that are nearly a number, a date, a path or JSON.
const std::vector<nlohmann::json>& OddValues();

// The places of all values below the root.
std::vector<nlohmann::json::json_pointer> PlacesIn(const nlohmann::json& document);

// Cut short, overwritten in places, or with a stretch lost or blanked. It always differs from the original.
Spoilt SpoilBytes(const std::string& original, Random& random);
// Still JSON, with one value removed, made odd, scaled, or replaced by another of the file.
Spoilt SpoilJson(const std::string& original, Random& random);
// The same, to the description inside a binary glTF file.
Spoilt SpoilModel(const std::string& original, Random& random);

}  // namespace Halcyra
