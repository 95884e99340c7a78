// Offers one locked skin, tank or juice of the item in play in exchange for a rewarded video.
#pragma once

#include <vector>

#include "game/core/TypeEquipment.h"
#include "game/foundation/UICanvas.h"

namespace Halcyra {

class Button;
class Image;
class Text;
class UIGameplay;
struct Sprite;

class PopupSuggest final : public UICanvas {
 public:
  // The icon's frames: for the vape's entries, for rackets and for guns.
  Handle<Image> imgIconSmall;
  Handle<Image> imgIcon45;
  Handle<Image> imgIconGun;
  Handle<Button> btnVideo;
  Handle<Button> btnClose;
  Handle<Text> textTitle;

  // Afterwards the popup shows only if something of the item is locked. Special guns and sabers are never offered.
  void Init(UIGameplay& uiGameplay, TypeEquipment type);
  void OnBackPressed() override;

 protected:
  void OnStart() override;

 private:
  // What is looked for. Only the vape has tanks and juices.
  enum class Kind { Skin = 0, Tank = 1, Juice = 2 };

  static constexpr int kNoOffer = -1;

  void GetItemGun();
  void GetItemAndTypeVape();
  // Whether the present kind has anything locked.
  bool TryToOffer(const char* title);
  const std::vector<const Sprite*>& Icons() const;
  const char* VapePartKey() const;
  bool IsOwned(int id) const;
  void SetIconSkin();

  void OnClickBtnVideo();
  void OnClickBtnClose();
  void OnRewardedVideo();
  void GrantSkin();
  void GrantVapePart();

  Handle<UIGameplay> uiGamePlay;
  TypeEquipment typeEquipment = TypeEquipment::GUN;
  Kind typeOfVape = Kind::Skin;
  int randomId = kNoOffer;
};

}  // namespace Halcyra
