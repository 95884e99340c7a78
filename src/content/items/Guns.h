#pragma once

namespace Halcyra {
class DataValue;
struct DataTextureSkin;
}  // namespace Halcyra

namespace Halcyra::Content {

// Adds the guns, with their shells, and the special guns.
void LoadGuns(const DataValue& data, DataTextureSkin& catalogue);

}  // namespace Halcyra::Content
