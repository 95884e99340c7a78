#pragma once

#include "engine/scene/Component.h"

namespace Halcyra {

class Image;
class Text;
struct DataRewardLuckyWheel;

namespace UI {

// Shows one slot of the wheel, and keeps it upright while the disc turns.
class RewardLuckyWheel final : public Component {
 public:
  Handle<Image> iconReward;
  Handle<Text> txtNumberCoin;

  void Init(const DataRewardLuckyWheel& dataLuckyWheel);

 protected:
  void OnStart() override;
  // Late, so that it follows this frame's turn.
  void OnLateFrame() override;

 private:
  Handle<SceneObject> transIcon;
  Handle<SceneObject> tranNumberCoin;
};

}  // namespace UI
}  // namespace Halcyra
