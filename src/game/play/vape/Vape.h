// The vape in the player's hand: its juice, and a body and a tank that can be swapped during play.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/play/Reservoir.h"
#include "game/play/vape/JuiceColor.h"

namespace Halcyra {

class Box;
class Tank;

class Vape final : public Component {
 public:
  // What zooming scales.
  Handle<SceneObject> rectTransform;
  // The parent of the body and the tank.
  Handle<SceneObject> container;
  Handle<Tank> currentTank;
  Handle<Box> currentBox;
  float vapeScaleMin = 1;
  float vapeScaleMax = 1.3f;
  float vapeScaleTime = 0.4f;
  // What a boost multiplies the capacity by.
  float boostValue = 2;

  Vape();

  float CurrentJuice() const { return juiceCurrent.Level(); }
  bool IsJuiceOver() const { return juiceCurrent.Level() <= 0; }
  bool IsFillingUp() const { return juiceCurrent.IsFillingUp(); }

  void StartSuck() { ShowFireCoat(true); }
  void IsSucking();
  void EndSuck() { ShowFireCoat(false); }
  void FillUpJuice(bool isBoostEnergy);
  void ResetBoostState() { juiceCurrent.ClearBoost(); }
  void ResetPostion() {}

  void ChangeBox(int id);
  void ChangeTank(int id);
  void ChangeJuice(int id);

 protected:
  void OnEnable() override;
  void OnStart() override { currentColorID = kDefaultJuiceId; }

 private:
  void ShowFireCoat(bool isShown);
  void KeepJuiceColor();

  float juiceMax = 500;
  float juiceFireSpeed = 50;  // Units a second.
  Reservoir juiceCurrent;
  int currentColorID = kDefaultJuiceId;
};

}  // namespace Halcyra
