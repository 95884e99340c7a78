/*
 * Declares the loader that adds saber icons and templates to the catalogue.
 */
#pragma once

namespace Halcyra {
class DataValue;
struct DataTextureSkin;
}  // namespace Halcyra

namespace Halcyra::Content {

void LoadSabers(const DataValue& data, DataTextureSkin& catalogue);

}  // namespace Halcyra::Content
