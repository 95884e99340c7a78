// A strip of choices that slides in during play, with one row for each skin, background, tank or juice.
#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "game/core/TypeEquipment.h"

namespace Halcyra {

class ItemSkinGameplay;
class SlidingPanel;
class UIGameplay;
struct DataTextureSkin;

class ShopGameplay final : public Component {
 public:
  const DataTextureSkin* dataTextureSkin = nullptr;
  Handle<SlidingPanel> rectParent;
  Handle<SceneObject> rectContentShop;
  Template<ItemSkinGameplay> itemSkinGameplayPrefab;
  // Set when the rows are built.
  Handle<UIGameplay> uiGameplay;

  SlidingPanel& RectParent() const;

  void InitSkin(TypeEquipment type, UIGameplay& screen);
  void InitBG(UIGameplay& screen);
  void InitTank(UIGameplay& screen);
  void InitJuice(UIGameplay& screen);
  void ReloadLayoutForSkin(TypeEquipment typeEquipment);
  void CheckAllShowAdCustom();

  void UpdateNewSkin(int id);
  void UpdateNewBG(int id);
  // These two do nothing unless the strip belongs to the vape's screen.
  void UpdateNewTank(int id);
  void UpdateNewJuice(int id);

 private:
  // Rows are never removed, so a smaller count than before leaves the others as they are.
  template <typename Fill>
  void FillRows(size_t count, const Fill& fill);
  void CreateItems(size_t count);

  TypeEquipment currentType = TypeEquipment::GUN;
  std::vector<Handle<ItemSkinGameplay>> itemSkins;
};

}  // namespace Halcyra
