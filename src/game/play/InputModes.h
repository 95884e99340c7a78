// The mode buttons of a play screen, with the hints that go with them. The last mode is the one that takes shakes.
// UIGameplayItem brings that mode's hint back when play starts, on zooming and after rotate mode.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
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
  };

  Handle<UIGameplay> screen;
  // These three run parallel.
  std::vector<Mode> modes;
  std::vector<Handle<Button>> BtnInputType;
  std::vector<Handle<Image>> ImgInputType;
  const Sprite* spriteBtnOn = nullptr;
  const Sprite* spriteBtnOff = nullptr;
  Handle<Text> hintText;
  Handle<SceneObject> shakeHint;

  // For the screen's start hook. `adoptMode` is the screen's step for each mode chosen, which must call Select.
  void Init(int startMode, Callback<int> adoptMode);

  int Current() const { return current; }
  bool IsShakeMode() const { return current == ModeCount() - 1; }

  void UserClickChangeInputType(int btnIdx);
  void OnChangeInputType(int btnIdx, bool isSound);
  // Stores the mode, switches the shake detector to suit it, and lights its button.
  void Select(int btnIdx);
  // Selects the shake mode again if it is the present one, which switches the detector on and shows its hint.
  void RestoreShakeMode();
  // A shake was used: both hints go, and it counts towards the number after which the shake hint stays away.
  void CountShake();

 private:
  int ModeCount() const { return static_cast<int>(modes.size()); }

  Callback<int> adopt;
  int current = 0;
};

}  // namespace Halcyra
