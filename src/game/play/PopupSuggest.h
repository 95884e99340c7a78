// Offers one locked skin, tank or juice of the item in play in exchange for a rewarded video.
#pragma once

#include <optional>
#include <vector>

#include "game/core/TypeEquipment.h"
#include "game/foundation/UICanvas.h"

namespace Halcyra {

class Button;
class Image;
class Text;
class UIGameplay;
struct Sprite;

namespace UI {

class PopupSuggest final : public UICanvas {
 public:
  // The icon's frames: for the vape's entries, for rackets and for guns.
  Handle<Image> imgIconSmall;
  Handle<Image> imgIcon45;
  Handle<Image> imgIconGun;
  Handle<Button> btnVideo;
  Handle<Button> btnClose;
  Handle<Text> textTitle;

  // Shows the popup only if something of the item is locked. Special guns and sabers are never offered.
  void Init(UIGameplay& uiGameplay, TypeEquipment type);
  void OnBackPressed() override;

 protected:
  void OnStart() override;

 private:
  enum class Kind { Skin, Tank, Juice };

  struct Offer {
    Kind kind;
    int id;
  };

  void GetItemAndTypeVape();
  bool TryToOffer(Kind kind, const char* title, const std::vector<const Sprite*>& icons, Image& frame);
  bool IsOwned(Offer entry) const;
  void SetIconSkin(Image& frame, const Sprite* icon);
  void OnClickBtnVideo();
  void OnClickBtnClose();
  void OnRewardedVideo();
  void GrantSkin(int id);
  void GrantVapePart(Offer part);

  Handle<UIGameplay> uiGamePlay;
  TypeEquipment typeEquipment = TypeEquipment::GUN;
  std::optional<Offer> offer;
};

}  // namespace UI
}  // namespace Halcyra
