// The mode buttons of a play screen, with the hints that go with them. The last mode is the one that takes shakes.
// UIGameplayItem brings that mode's hint back when play starts, on zooming and after rotate mode.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

namespace Halcyra {

class Button;
class Image;
class Text;
class UIGameplay;
struct Sprite;

class InputModes final : public Component {
 public:
  struct Mode {
    std::string name;  // The value name of the screen's enumeration.
    std::string hint;
    Handle<Button> button;
    Handle<Image> image;
  };

  Handle<UIGameplay> screen;
  std::vector<Mode> modes;
  // Selected before the screen's first frame.
  int startMode = 0;
  const Sprite* spriteBtnOn = nullptr;
  const Sprite* spriteBtnOff = nullptr;
  Handle<Text> hintText;
  Handle<SceneObject> shakeHint;

  // A mode was selected, even if it is the same as before.
  Event<> changed;

  int Current() const { return current; }
  bool IsShakeMode() const { return current == ModeCount() - 1; }

  void UserClickChangeInputType(int btnIdx);
  void OnChangeInputType(int btnIdx, bool isSound);
  // Selects the shake mode again if it is the present one, which switches the detector on and shows its hint.
  void RestoreShakeMode();
  // A shake was used: both hints go, and it counts towards the number after which the shake hint stays away.
  void CountShake();

 protected:
  void OnStart() override;

 private:
  int ModeCount() const { return static_cast<int>(modes.size()); }
  void Select(int btnIdx);

  int current = 0;
};

}  // namespace Halcyra
