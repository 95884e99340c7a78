// Presents one reward. Closing and claiming both move the end-game sequence on, and neither pays. Whoever shows the
// popup then calls Init.
#pragma once

#include "game/foundation/UICanvas.h"
#include "game/screens/rewards/Prizes.h"

namespace Halcyra {

class Button;

namespace UI {

class PopupRewardEndGame final : public UICanvas {
 public:
  Handle<Image> imgIcon;
  Handle<Button> btnVideo;
  Handle<Button> btnClose;
  Handle<Button> btnClaim;
  Handle<Text> txtCoinReplace;
  // The fanfare around the reward, which ActiveReward reveals.
  Handle<SceneObject> objParentRewards;

  void Init(const RewardEndGame& reward, TypeDialogReward type);
  void ActiveReward();
  // Pays the reward and closes. The video button asks for no video, and so never leads here.
  void OnRewardedVideo();

 protected:
  void OnStart() override;

 private:
  void ShowButtons(bool isClaim);
  void OnClickBtnClose();
  void OnClickBtnVideo();
  void SetupNextReward();

  RewardEndGame _reward;
};

}  // namespace UI
}  // namespace Halcyra
