// The gold counter: counts to each new total of coins, and pulses the coin.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/core/Enumerations.h"

namespace Halcyra {

class Text;
class Tween;

// It must be active from the scene's start, or it would miss changes; the bar that it fills may come and go.
class UiTop final : public Component {
 public:
  Handle<Text> txtGold;
  Handle<SceneObject> transCoin;

  // Shows the saved coins at once. Keys have no display.
  void UpdateUiGold(TypeItem type);
  void UpdateUIHaveAnim(TypeItem type);
  void SetTextCoin(int coin);
  static void PlayAnimationScale(SceneObject& transformScale);

 protected:
  void OnStart() override;

 private:
  void ShowCoins(int coins);

  Handle<Tween> tweenCoin;
  int tmpCoin = 0;
};

}  // namespace Halcyra
