/*
 * Fills one catalogue from five data files, handing each file's root to the loader for its family.
 * Backgrounds and guns are appended to what is already there, so a second call on the same
 * catalogue would list them twice. An exception leaves the catalogue partly filled, with the
 * families before the faulty file already in it.
 */
#include "content/items/Items.h"

#include "content/items/Guns.h"
#include "content/items/Rackets.h"
#include "content/items/Sabers.h"
#include "content/items/Vapes.h"
#include "engine/assets/DataFile.h"
#include "game/core/DataTextureSkin.h"

namespace Halcyra::Content {
namespace {

void LoadBackgrounds(const DataValue& data, DataTextureSkin& catalogue) {
  for (const DataValue& background : data["backgrounds"].Items(1)) {
    // Picture and icon are added in step, so the same index serves both lists.
    catalogue.backgroundList.push_back(background["picture"].LoadSprite());
    catalogue.backgroundIcon.push_back(background["icon"].LoadSprite());
  }
}

}  // namespace

void LoadItems(DataTextureSkin& catalogue) {
  LoadBackgrounds(DataFile::Load("data/backgrounds.json").Root(), catalogue);
  LoadGuns(DataFile::Load("data/guns.json").Root(), catalogue);
  LoadRackets(DataFile::Load("data/rackets.json").Root(), catalogue);
  LoadSabers(DataFile::Load("data/sabers.json").Root(), catalogue);
  LoadVapes(DataFile::Load("data/vapes.json").Root(), catalogue);
}

}  // namespace Halcyra::Content
