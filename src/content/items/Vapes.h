#pragma once

namespace Halcyra {
class DataValue;
struct DataTextureSkin;
}  // namespace Halcyra

namespace Halcyra::Content {

// Adds the vapes with their bodies, and the tanks, drip tips and juices.
void LoadVapes(const DataValue& data, DataTextureSkin& catalogue);

}  // namespace Halcyra::Content
