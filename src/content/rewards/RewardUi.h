// The widgets that the reward screens add to the kit.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "content/kit/Ui.h"

namespace Halcyra {
struct DataRewardEndGame;
namespace UI {
class RewardProgress;
}
}  // namespace Halcyra

namespace Halcyra::Content {

class RewardUi final : public Ui {
 public:
  static constexpr Vec2 kWideButtonSize{620, 170};
  static constexpr Vec2 kProgressSize{820, 760};

  // A point on the parent's centre line, at a share (0 to 1) of its height. Rows spread out on a taller phone.
  Widget<SceneObject> Row(SceneObject& parent, std::string name, float height) const;
  // A heading that pops in.
  Widget<Image> Ribbon(SceneObject& parent, std::string text, std::string_view sprite = "ribbon_title") const;
  // A dialog whose heading lies across its top edge. Returns the panel.
  Widget<Image> RibbonDialog(SceneObject& parent, Vec2 size, std::string title) const;
  // "+500", in gold. It starts hidden.
  Widget<Text> Gain(SceneObject& parent, std::string name, float fontSize) const;

  Widget<Image> Glow(SceneObject& parent, float size, Color color) const;
  // A glow with slowly turning rays. The colour's alpha is that of the glow alone.
  Widget<SceneObject> Radiance(SceneObject& parent, float size, Color color) const;
  // Twinkling stars, at places measured from the parent's middle.
  void Sparkles(SceneObject& parent, std::initializer_list<Vec2> places) const;
  // Bursts from the parent's middle whenever it is shown.
  void Confetti(SceneObject& parent) const;

  // The next end-game reward, filling up above a bar. It takes kProgressSize.
  Widget<UI::RewardProgress> Progress(SceneObject& parent, const DataRewardEndGame& rewards) const;
};

}  // namespace Halcyra::Content
