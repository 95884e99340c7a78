/*
 * Builds a strip's rows from the catalogue and passes a chosen entry on to the play screen. Each
 * public Init method stores the screen, then FillRows adds the rows still lacking and fills them
 * in order, with a row's index serving as its catalogue id. A row calls back through the Update
 * methods when its entry is to be applied.
 */
#include "game/play/strips/ShopGameplay.h"

#include <string>

#include "game/core/PlayerDataManager.h"
#include "game/foundation/Helper.h"
#include "game/play/strips/ItemSkinGameplay.h"
#include "game/play/strips/SlidingPanel.h"
#include "game/play/vape/UIGameplayVape.h"

namespace Halcyra {
namespace {

// Kept on purpose: every tank and juice is owned from the start.
void OwnCustom(std::string_view customKind, int id) {
  PlayerDataManager& data = *PlayerDataManager::Instance();
  if (!data.GetUnlockCustom(customKind, id)) data.SetUnlockCustom(customKind, id);
}

}  // namespace

SlidingPanel& ShopGameplay::RectParent() const { return *rectParent; }

void ShopGameplay::CreateItems(size_t count) {
  // With 3 rows in place and a count of 5, this adds Item_3 and Item_4. With a count of 2 it adds
  // none, and the rows in place are simply filled again.
  while (itemSkins.size() < count) {
    ItemSkinGameplay& row = itemSkinGameplayPrefab.Instantiate(&*rectContentShop);
    row.Owner().name = "Item_" + std::to_string(itemSkins.size());
    itemSkins.emplace_back(row);
  }
}

template <typename Fill>
void ShopGameplay::FillRows(size_t count, const Fill& fill) {
  CreateItems(count);
  for (size_t id = 0; id < count; ++id) fill(*itemSkins.at(id), static_cast<int>(id));
}

void ShopGameplay::InitSkin(TypeEquipment type, UIGameplay& screen) {
  uiGameplay = screen;
  ReloadLayoutForSkin(type);
}

void ShopGameplay::ReloadLayoutForSkin(TypeEquipment typeEquipment) {
  currentType = typeEquipment;
  if (!IsKnownItem(currentType)) FailUnknownItem("currentType", currentType);
  FillRows(dataTextureSkin->GetIcons(currentType).size(),
           [this](ItemSkinGameplay& row, int id) { row.InitSkin(*this, currentType, id); });
}

void ShopGameplay::InitBG(UIGameplay& screen) {
  uiGameplay = screen;
  FillRows(dataTextureSkin->backgroundList.size(), [this](ItemSkinGameplay& row, int id) { row.InitBG(*this, id); });
}

void ShopGameplay::InitTank(UIGameplay& screen) {
  uiGameplay = screen;
  FillRows(dataTextureSkin->vapeTankIcon.size(), [this](ItemSkinGameplay& row, int id) {
    // Ownership comes before InitTank, which reads it to decide on the badge.
    OwnCustom(Helper::VapeTankKey, id);
    row.InitTank(*this, id);
  });
}

void ShopGameplay::InitJuice(UIGameplay& screen) {
  uiGameplay = screen;
  FillRows(dataTextureSkin->vapeJuiceIcon.size(), [this](ItemSkinGameplay& row, int id) {
    OwnCustom(Helper::VapeJuiceKey, id);
    row.InitJuice(*this, id);
  });
}

// One row's free try can change the badges of the others, so the whole strip is checked again.
void ShopGameplay::CheckAllShowAdCustom() {
  for (const Handle<ItemSkinGameplay>& row : itemSkins) row->CheckShowAdCustom();
}

void ShopGameplay::UpdateNewSkin(int id) { uiGameplay->UpdateNewSkin(id); }

void ShopGameplay::UpdateNewBG(int id) { uiGameplay->UpdateNewBG(id); }

void ShopGameplay::UpdateNewTank(int id) {
  // uiGameplay is held as the base class, and the cast gives null for a screen of another type.
  if (auto* vapeScreen = dynamic_cast<UIGameplayVape*>(uiGameplay.Get())) vapeScreen->UpdateNewTank(id);
}

void ShopGameplay::UpdateNewJuice(int id) {
  if (auto* vapeScreen = dynamic_cast<UIGameplayVape*>(uiGameplay.Get())) vapeScreen->UpdateNewJuice(id);
}

}  // namespace Halcyra
