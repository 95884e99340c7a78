#include "game/play/UIGameplayEnergy.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Halcyra {
namespace {

constexpr float kChargeSeconds = 1;

}  // namespace

UIGameplayEnergy::UIGameplayEnergy(LightPreset lightPreset)
    : UIGameplayItem({lightPreset, "Out of Energy!", "Charge"}) {
  energy.changed = {this, [this](float fraction) { imgEnergy->fillAmount = fraction; }};
  energy.emptied = {this, &UIGameplayEnergy::OnEnergyOver};
}

void UIGameplayEnergy::OnEnable() {
  UIGameplayItem::OnEnable();
  energy.Reset(kEnergyMax, kBoostValue);
  ShowBoost();
}

// A recharge that is running finds the gauge full at its next step, and ends.
void UIGameplayEnergy::ChangeSkin(int id) {
  energy.ClearBoost();
  energy.Set(kEnergyMax);
  ShowBoost();
  UIGameplayItem::ChangeSkin(id);
}

void UIGameplayEnergy::Refill(bool isBoost) {
  StartRoutine(energy.FillUp(*this, kChargeSeconds, isBoost));
  ShowBoost();
}

void UIGameplayEnergy::Drain() { energy.Set(energy.Level() - energySpeed * FrameTime()); }

void UIGameplayEnergy::ShowBoost() { textBoostEnergy->Owner().SetActive(energy.IsBoosted()); }

}  // namespace Halcyra
