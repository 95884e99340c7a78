// A disc of eight prizes. A spin is free every half hour, and a few more each day cost a video.
#pragma once

#include <vector>

#include "game/foundation/UICanvas.h"

namespace Halcyra {

class Button;
class Image;
class ItemFreeReward;
class Text;

namespace UI {

class RewardLuckyWheel;

class LuckyWheel final : public UICanvas {
 public:
  static constexpr int NUMBER_ROTATE_AROUND = 5;
  static constexpr int NUMBER_PIECE_OF_WHEEL = 8;
  static constexpr float TIME_ROTATE = 3;
  // Slot i is under the pointer when the disc has turned i times this far anticlockwise.
  static constexpr float kSlotDegrees = 360.0f / NUMBER_PIECE_OF_WHEEL;

  Handle<SceneObject> wheel;
  Handle<Button> btnFreeSpin;
  Handle<Button> btnVideoSpin;
  std::vector<Handle<RewardLuckyWheel>> listItemRewards;
  Handle<Text> txtNumberDaily;
  Handle<SceneObject> objClockFreeSpin;
  Handle<Text> txtClockFreeSpin;

  // A bar of milestones, which the wheel does not drive.
  std::vector<Handle<ItemFreeReward>> listItemFreeSpin;
  Handle<SceneObject> rectPointNumberWatchVideoSpin;
  Handle<Text> txtNumberWatchVideo;
  Handle<Image> imgBarProcessWatchVideo;

  void Show(bool isShown, bool isHideMain = true) override;
  void OnBackPressed() override;

  // Brings the slots and both buttons in line with what is saved.
  void Init();
  // Does nothing while a spin is under way, whose prize it would replace.
  void StartRotateWheel(bool isFree);

 protected:
  void OnStart() override;
  void OnFrame() override;
  void OnResume() override;

 private:
  static Vec3 CalculateAngle(int indexPrize);

  void SetupTimeWaitFreeSpin();
  void SetWait(float seconds);
  void SetLayoutBtnVideoSpin();
  void OnClickBtnFreeSpin();
  void OnClickBtnVideoSpin();
  void OnRewardVideo();
  void OnCompleteRotate();

  int slotWheel = 0;
  bool isSpinning = false;
  float totalTimeReset = 0;  // Seconds until the next free spin.
  bool isCoutdown = false;
  float _time = 0;  // Towards the clock's next tick.
};

}  // namespace UI
}  // namespace Halcyra
