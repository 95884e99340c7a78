// Chests that keys open. They hold coins, except that the first one opened after a video holds the prize. Whoever
// shows the popup then calls Init.
#pragma once

#include <vector>

#include "game/core/DataRewardEndGame.h"
#include "game/foundation/UICanvas.h"

namespace Halcyra {

class Button;
class Image;

namespace UI {

class ItemChest;

class PopupChestKey final : public UICanvas {
 public:
  static constexpr int kKeysPerVideo = 3;

  std::vector<Handle<SceneObject>> listObjKeys;
  std::vector<Handle<ItemChest>> listChest;
  Handle<Image> imgIconReward;
  Handle<Button> btnVideo;
  // Forfeits the keys that are left, which btnDone does not.
  Handle<Button> btnClose;
  Handle<Button> btnDone;

  // Both since Init.
  int NumberWatchVideo = 0;
  bool IsOpenPrize = false;

  void Init(const RewardEndGame& prize);
  void Show(bool isShown, bool isHideMain = true) override;
  void SetLayoutKey();

 protected:
  void OnStart() override;

 private:
  void ShowKeys(int count);
  void ShowAllKeys() { ShowKeys(static_cast<int>(listObjKeys.size())); }
  void OnClickBtnVideo();
  void OnRewardedVideo();
  void OnClickBtnClose();
  void OnClickBtnDone();

  RewardEndGame reward;
};

}  // namespace UI
}  // namespace Halcyra
