/*
 * Stands between the player's input and the gun. Touches and shakes are filtered by the input mode
 * and passed to the Gun, which alone decides whether a shot is due. The gun then calls back:
 * OnShootBullet for the flash and the vibration, UpdateBullet for the counter. The gun keeps its
 * own copy of the input mode, so a change of mode has to be passed on to it.
 */
#include "game/play/gun/UIGameplayGun.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerDataManager.h"
#include "game/foundation/Yielders.h"
#include "game/play/InputModes.h"
#include "game/play/gun/Gun.h"

namespace Halcyra {
namespace {

constexpr float kShakeGap = 0.2f;
constexpr float kShakeThreshold = 2;
constexpr float kFlashSeconds = 0.033f;
constexpr int64_t kShotVibrationMs = 75;

struct PanelPlace {
  float anchoredY;
  float heightDelta;
};

constexpr PanelPlace kPanelWithBurst{200, -1480};
constexpr PanelPlace kPanelWithoutBurst{110, -1300};

}  // namespace

UIGameplayGun::UIGameplayGun() : UIGameplayItem({LightPreset::Gun, "Out of Bullet!", "Reload"}) {}

UIGameplayGun::GunInputType UIGameplayGun::CurrentInputType() const {
  // The mode buttons are indexed by the enum's values, so the two orders must stay the same.
  return static_cast<GunInputType>(inputModes->Current());
}

void UIGameplayGun::OnStart() {
  UIGameplayItem::OnStart();
  inputModes->Init(static_cast<int>(GunInputType::AUTO), {this, &UIGameplayGun::ChangeImgButtonGunType});
}

void UIGameplayGun::ChangeImgButtonGunType(int btnIdx) {
  inputModes->Select(btnIdx);
  // The mode can be chosen while no gun is held. A gun created later reads it in SetUIGameplayGun.
  if (currentGun) currentGun->UpdateInputType();
}

void UIGameplayGun::CreateModel(int skinId) {
  const DataTextureSkin& catalogue = PlayerDataManager::Instance()->DataTextureSkin;
  const bool isSpecial = typeEquipment == TypeEquipment::SPECIAL_GUN;
  currentGun = Hold((isSpecial ? catalogue.gunSpecialPrefab : catalogue.gunPrefab).at(skinId));
  // Gun::OnStart reports its bullets through this screen, which reads them back from currentGun,
  // so both links must be set before the gun starts.
  currentGun->SetUIGameplayGun(*this);
}

void UIGameplayGun::OnPlayStarted() {
  ListenForShakes(kShakeGap, kShakeThreshold, {this, &UIGameplayGun::StartInputShake});
}

void UIGameplayGun::Refill(bool isBoost) { currentGun->ReloadBullet(isBoost); }

UIGameplayItem::Zoom UIGameplayGun::GetZoom() const {
  return {*playerRect, currentGun->scaleMin, currentGun->scaleMax, currentGun->scaleTime};
}

void UIGameplayGun::StartInput() {
  if (CurrentInputType() == GunInputType::SHAKE) return;
  isInputHolding = true;
  currentGun->StartInput();
}

void UIGameplayGun::IsInputing() {
  // Runs while the finger is down. The gun's cooldown spaces the shots, so calling it more often
  // does not fire faster.
  if (CurrentInputType() == GunInputType::AUTO) currentGun->IsInputing();
}

void UIGameplayGun::EndInput() {
  isInputHolding = false;
  if (currentGun) currentGun->EndInput();
}

void UIGameplayGun::StartInputShake() {
  if (isRorateMode) return;
  inputModes->CountShake();
  // A shake that gets here while the mode is BURST starts a whole burst, and otherwise asks for
  // one shot.
  currentGun->StartInput();
}

void UIGameplayGun::SetNoBurst(bool state) {
  inputModes->BtnInputType.at(static_cast<size_t>(GunInputType::BURST))->Owner().SetActive(!state);
  // The BURST button has just been hidden, so a mode left over from a gun with bursts moves to
  // AUTO.
  if (state && CurrentInputType() == GunInputType::BURST) {
    inputModes->OnChangeInputType(static_cast<int>(GunInputType::AUTO), false);
  }
  const PanelPlace place = state ? kPanelWithoutBurst : kPanelWithBurst;
  ShopRight->SetAnchoredY(place.anchoredY);
  ShopRight->SetSizeDelta({ShopRight->SizeDelta().x, place.heightDelta});
}

// A shot restarts the flash, so that an earlier shot's flash cannot end this one's early.
void UIGameplayGun::OnShootBullet() {
  RestartRoutine(flashCoroutine, OnShootFlash(kFlashSeconds));
  Vibrate(kShotVibrationMs);
}

Routine UIGameplayGun::OnShootFlash(float interval) {
  SetFlash(true);
  co_await Yielders::Get(interval);
  SetFlash(false);
}

void UIGameplayGun::UpdateBullet() {
  const int bullets = currentGun->CurrentBullet();
  txtBullet->text = std::to_string(bullets);
  // This also runs after a shot that leaves bullets, as from 30 to 29, and not only after a
  // reload.
  if (bullets > 0) OnRefilled();
}

}  // namespace Halcyra
