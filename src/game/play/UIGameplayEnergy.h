// The play screen of an item that runs on energy: the gauge, the drain, the recharge and the boost.
#pragma once

#include "game/play/Reservoir.h"
#include "game/play/UIGameplayItem.h"

namespace Halcyra {

class Text;

class UIGameplayEnergy : public UIGameplayItem {
 public:
  Handle<Image> imgEnergy;
  Handle<Text> textBoostEnergy;
  float energyMax = 200;
  // The drain, a second.
  float energySpeed = 40;
  // A boost multiplies the capacity by this.
  float boostValue = 2;

  float CurrentEnergy() const { return energy.Level(); }

 protected:
  explicit UIGameplayEnergy(LightPreset lightPreset);

  void OnEnable() override;
  void ChangeSkin(int id) override;
  void Refill(bool isBoost) final;
  bool IsBusy() const final { return IsCharging(); }

  bool IsCharging() const { return energy.IsFillingUp(); }
  // Clamped to the capacity. Whenever it leaves nothing, the empty dialog opens.
  void SetCurrentEnergy(float value) { energy.Set(value); }
  // Takes one frame's worth.
  void Drain();

 private:
  void ShowEnergy(float fraction);
  Routine ChargingUp(float time, bool isBoostEnergy);
  void ResetBoostState();

  Reservoir energy;
};

}  // namespace Halcyra
