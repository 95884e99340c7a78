#pragma once

#include <utility>

#include "engine/scene/Template.h"

namespace Halcyra {
class DataValue;
class Fly;
struct DataTextureSkin;
}  // namespace Halcyra

namespace Halcyra::Content {

void LoadRackets(const DataValue& data, DataTextureSkin& catalogue);
// The two kinds of fly. They share their sparks and their smoke, and so those pools.
std::pair<Template<Fly>, Template<Fly>> LoadFlies(const DataValue& data);

}  // namespace Halcyra::Content
