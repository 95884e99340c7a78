#pragma once

namespace Halcyra {
struct DataTextureSkin;
}

namespace Halcyra::Content {

// Fills the catalogue from the files of assets/data, one for each family of items. A faulty file throws.
void LoadItems(DataTextureSkin& catalogue);

}  // namespace Halcyra::Content
