// The gold counter: counts to each new total of coins, and pulses the coin.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/core/Enumerations.h"

namespace Halcyra {

class Button;
class Image;
class Text;
class Tween;

// It must be active from the scene's start, or it would miss changes; the bar that it fills may come and go.
class UiTop final : public Component {
 public:
  Handle<Text> txtGold;
  Handle<Button> btnSetting;
  Handle<SceneObject> transCoin;
  // The bar shows no keys, so these stay empty.
  std::vector<Handle<Image>> listImgKeys;
  Handle<SceneObject> objKey;

  // Shows the saved coins at once.
  void UpdateUiGold(TypeItem type);
  void UpdateUIHaveAnim(TypeItem type);
  void SetTextCoin(int coin);
  static void PlayAnimationScale(SceneObject& transformScale);
  // The lobby and the play screens have their own ways to the settings.
  void OnClickBtnSetting() {}

 protected:
  void OnStart() override;

 private:
  void ShowCoins(int coins);

  Handle<Tween> tweenCoin;
  int tmpCoin = 0;
};

}  // namespace Halcyra
