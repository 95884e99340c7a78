// The parts of a shop with tabs. No shop has any yet.
#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/SoundManager.h"
#include "game/screens/shops/ShopCharacter.h"

namespace Halcyra::UI::Shop {

class ShopTab final : public Component {
 public:
  Handle<Button> btnTab;
  // The active look, then the other.
  std::vector<const Sprite*> listSprStateTabs;
  Handle<Image> imgButton;

  bool IsActive() const { return isActive; }

  void Init(ShopCharacter& shop) { shopController = shop; }
  void ActiveTab() { SetState(true); }
  void DisableTab() { SetState(false); }

 protected:
  void OnStart() override {
    btnTab->clicked.Add(this, [] { SoundManager::Instance()->PlaySoundButton(); });
  }

 private:
  void SetState(bool active) {
    imgButton->sprite = listSprStateTabs.at(active ? 0 : 1);
    isActive = active;
  }

  Handle<ShopCharacter> shopController;
  bool isActive = false;
};

class PageIndicator final : public Component {
 public:
  Handle<Image> imgIcon;
  // The active look, then the other.
  std::vector<const Sprite*> listSprTab;

  void Setup(bool isActiveTab) { imgIcon->sprite = listSprTab.at(isActiveTab ? 0 : 1); }
};

}  // namespace Halcyra::UI::Shop
