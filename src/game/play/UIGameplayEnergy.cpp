#include "game/play/UIGameplayEnergy.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Halcyra {
namespace {

constexpr float kChargeSeconds = 1;

}  // namespace

UIGameplayEnergy::UIGameplayEnergy(LightPreset lightPreset)
    : UIGameplayItem({lightPreset, "Out of Energy!", "Charge"}) {
  energy.changed = {this, &UIGameplayEnergy::ShowEnergy};
  energy.emptied = {this, &UIGameplayEnergy::OnEnergyOver};
}

void UIGameplayEnergy::ShowEnergy(float fraction) {
  imgEnergy->fillAmount = fraction;
  if (fraction > 0) OnRefilled();
}

void UIGameplayEnergy::OnEnable() {
  UIGameplayItem::OnEnable();
  ResetBoostState();
  energy.Reset(energyMax, boostValue);
}

// A recharge that is running finds the gauge full at its next step, and ends.
void UIGameplayEnergy::ChangeSkin(int id) {
  ResetBoostState();  // Kept on purpose: a skin change ends a boost.
  SetCurrentEnergy(energyMax);
  UIGameplayItem::ChangeSkin(id);
}

void UIGameplayEnergy::Drain() { SetCurrentEnergy(CurrentEnergy() - energySpeed * FrameTime()); }

void UIGameplayEnergy::Refill(bool isBoost) { StartRoutine(ChargingUp(kChargeSeconds, isBoost)); }

Routine UIGameplayEnergy::ChargingUp(float time, bool isBoostEnergy) {
  textBoostEnergy->Owner().SetActive(isBoostEnergy);
  return energy.FillUp(*this, time, isBoostEnergy);
}

void UIGameplayEnergy::ResetBoostState() {
  energy.ClearBoost();
  textBoostEnergy->Owner().SetActive(false);
}

}  // namespace Halcyra
