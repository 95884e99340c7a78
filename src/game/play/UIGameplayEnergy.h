// The play screen of an item that runs on energy: the gauge, the drain, the recharge and the boost.
#pragma once

#include "game/play/Reservoir.h"
#include "game/play/UIGameplayItem.h"

namespace Halcyra {

class Text;

class UIGameplayEnergy : public UIGameplayItem {
 public:
  static constexpr float kEnergyMax = 200;
  static constexpr float kBoostValue = 2;

  Handle<Image> imgEnergy;
  Handle<Text> textBoostEnergy;
  // The drain, a second.
  float energySpeed = 40;

  float CurrentEnergy() const { return energy.Level(); }

 protected:
  explicit UIGameplayEnergy(LightPreset lightPreset);

  void OnEnable() override;
  void ChangeSkin(int id) override;
  void Refill(bool isBoost) final;
  bool IsBusy() const final { return energy.IsFillingUp(); }

  // Takes one frame's worth, which may empty the gauge and so open the dialog.
  void Drain();

 private:
  void ShowBoost();

  Reservoir energy;
};

}  // namespace Halcyra
