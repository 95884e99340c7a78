// One card of the companion picker.
#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"

namespace Halcyra {

class Button;
class Image;
class Text;
struct Sprite;

namespace UI::Shop {

class ShopGirl;

class ItemGirl final : public Component {
 public:
  Handle<Button> btnUse;
  Handle<Image> icon;
  Handle<Image> imgBg;
  Handle<Image> imgBtnUse;
  Handle<Text> txtBtnUse;
  // The normal look, then the chosen one.
  std::array<const Sprite*, 2> spriteBackgrounds{};
  std::array<const Sprite*, 2> spriteButton{};
  std::string use = "USE";
  std::string used = "USED";

  void Init(ShopGirl& shop, int id);
  void OnClickBtnUse();
  void SetStateView(bool state);

 protected:
  void OnWake() override;

 private:
  Handle<ShopGirl> shopGirl;
  int itemId = 0;
};

}  // namespace UI::Shop
}  // namespace Halcyra
