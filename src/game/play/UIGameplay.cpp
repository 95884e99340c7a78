#include "game/play/UIGameplay.h"

#include "engine/core/Numbers.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/Analytics.h"
#include "game/ads/HalcyraAdManager.h"
#include "game/core/PlayerDataManager.h"
#include "game/core/SoundManager.h"
#include "game/foundation/ButtonHold.h"
#include "game/foundation/Helper.h"
#include "game/play/device/Flashlight.h"
#include "game/play/device/LiveCamera.h"
#include "game/play/device/Vibration.h"
#include "game/play/strips/ShopGameplay.h"
#include "game/play/strips/SlidingPanel.h"
#include "game/screens/UiController.h"
#include "game/screens/UiMainLobby.h"
#include "game/screens/popups/PopupRateGame.h"
#include "game/screens/shops/ShopCharacter.h"

namespace Halcyra {
namespace {

constexpr const char* kShakeCountKey = "ShakeTutorial";
constexpr const char* kRateShownKey = "ShowRate";  // Kept apart from the rewards' "showRate" on purpose.
constexpr const char* kRefillCountKey = "NumberReload";
constexpr int kRefillsWithoutRatePrompt = 5;
constexpr float kRatePromptDelay = 0.5f;
constexpr float kPanelAwayX = 390;

bool IsWithin(const SceneObject* object, const SceneObject& ancestor) {
  for (; object; object = object->Parent()) {
    if (object == &ancestor) return true;
  }
  return false;
}

bool IsRatePromptShown() {
  return UI::PopupRateGame::Instantiated() && UI::PopupRateGame::Instance()->Owner().IsActiveInHierarchy();
}

// An unknown item leads to the vape's shop, so that the player is never left without a screen.
TypeEquipment ItemOrVape(TypeEquipment type) { return IsKnownItem(type) ? type : TypeEquipment::VAPE; }

}  // namespace

ButtonHold& UIGameplay::MobileInput() const { return *mobileInput; }

std::string UIGameplay::WithItemName(std::string_view prefix) const {
  return std::string(prefix) + ToString(typeEquipment);
}

void UIGameplay::OnEnable() {
  isPopupReloading = false;
  isInputHolding = false;
  isExiting = false;
  tutorialKey = WithItemName(Helper::Tutorial);
}

void UIGameplay::OnStart() {
  mobileInput->OnDown.Add(this, &UIGameplay::OnInputDown);
  mobileInput->OnUp.Add(this, &UIGameplay::OnInputUp);
  mobileInput->OnHold.Add(this, [this] {
    if (!IsCovered()) OnInputHolding();
  });

  btnSetting->clicked.Add(this, &UIGameplay::OnClickSetting);
  btnBack->clicked.Add(this, &UIGameplay::OnClickExitGame);
  btnZoom->clicked.Add(this, &UIGameplay::OnZoom);
  btnBoostEnergy->clicked.Add(this, &UIGameplay::OnBoostEnergy);
  btnOtherSkin->clicked.Add(this, &UIGameplay::OnClickShopInGame);
  btnBackground->clicked.Add(this, &UIGameplay::OnClickShopBG);
  btnLiveCam->clicked.Add(this, &UIGameplay::OnClickLiveCam);
  btnRotate->clicked.Add(this, &UIGameplay::OnRotateMode);

  GetSoundData();
}

void UIGameplay::GetSoundData() { soundData = SoundManager::Instance()->soundData; }

void UIGameplay::Show(bool isShown, bool isHideMain) {
  UICanvas::Show(isShown, isHideMain);
  if (isShow) {
    if (HasLiveView()) LiveCamera::Instance()->SetLiveBackground(backgroundLive, backgroundLiveAspect, imgBtnLive);
    RefreshTutorial();
  } else {
    tutorialObject->SetActive(false);
    UI::Hub().ShopOf(ItemOrVape(typeEquipment))->Show(true);
    CloseShop();
    SoundManager::Instance()->StopSoundGameplay();
  }
}

void UIGameplay::OnClickSetting() {
  HalcyraAdManager::ShowInterstitial(Helper::inter_long_gameplay);
  UI::Hub().UiMainLobby->OnClickBtnSetting();
}

void UIGameplay::OnClickExitGame() {
  SoundManager::Instance()->PlaySoundButton();
  LiveCamera::Instance()->StopCamera();
  HalcyraAdManager::ShowInterstitial(Helper::inter_exit_game);
  isExiting = true;
  UI::Hub().ShowLoadingPanel({this, &UIGameplay::EndGame});
  HalcyraAdManager::LoadBannerCollab();
}

bool UIGameplay::IsTutorialDue() const { return Prefs().GetInt(tutorialKey) == 0; }

void UIGameplay::RefreshTutorial() { tutorialObject->SetActive(IsTutorialDue()); }

void UIGameplay::CheckTutorial() {
  if (!IsTutorialDue()) return;
  Prefs().SetInt(tutorialKey, 1);
  tutorialObject->SetActive(false);
}

int UIGameplay::ShakeTutorialCount() const { return Prefs().GetInt(WithItemName(kShakeCountKey)); }

void UIGameplay::CountShakeTutorial() const {
  Prefs().SetInt(WithItemName(kShakeCountKey), SaturatingAdd(ShakeTutorialCount(), 1));
}

void UIGameplay::OnInputDown() {
  CheckTutorial();
  StartInput();
}

void UIGameplay::OnEnergyOver() {
  Analytics::LogEventByName(WithItemName(Helper::analytics_energy_over));
  mobileInput->ForcePointerUp();
  isPopupReloading = true;
  SoundManager::Instance()->PlaySoundReward();
}

void UIGameplay::ChargeFullEnergy() {
  Analytics::LogEventByName(WithItemName(Helper::analytics_reload));
  isPopupReloading = false;
}

// The refills of all items count together, and the prompt comes once.
void UIGameplay::CheckPopupRate() {
  if (Prefs().GetInt(kRateShownKey) != 0) return;
  const int earlierRefills = Prefs().GetInt(kRefillCountKey);
  if (earlierRefills >= kRefillsWithoutRatePrompt) {
    StartRoutine(IEShowRateGame());
    Prefs().SetInt(kRateShownKey, 1);
  }
  Prefs().SetInt(kRefillCountKey, SaturatingAdd(earlierRefills, 1));
}

// Expects, when it lands, play going on and uncovered, so it waits out whatever covers it: over the settings the prompt
// would stand beneath their rectangle ad. The prompt may be what covers it, opened by the settings' Rate Us, and is
// then not due again. Hiding the screen ends the wait, but the fade that Back starts hides it only later, and the
// prompt would then be left over the shop.
Routine UIGameplay::IEShowRateGame() {
  co_await WaitSeconds{kRatePromptDelay};
  bool isPromptSeen = false;
  while (IsCovered()) {
    isPromptSeen = isPromptSeen || IsRatePromptShown();
    co_await WaitFrame{};
  }
  if (!isExiting && !isPromptSeen) UI::PopupRateGame::Instance()->Show();
}

void UIGameplay::RestartRoutine(RoutineId& slot, Routine routine) {
  StopCoroutineFast(slot);
  slot = StartRoutine(std::move(routine));
}

void UIGameplay::AcknowledgeControl() {
  SoundManager::Instance()->PlaySoundButton();
  HalcyraAdManager::ShowInterstitial(Helper::inter_long_gameplay);
}

void UIGameplay::ToggleStrip(SlidingPanel& strip, std::initializer_list<std::string_view> openEvents) {
  AcknowledgeControl();
  if (strip.IsOpen()) {
    strip.Close();
  } else {
    for (const std::string_view event : openEvents) Analytics::LogEventByName(event);
    strip.Open();
  }
}

bool UIGameplay::IsCovered() {
  RefreshCover();
  return isCovered;
}

// Outside play nothing changes, so that the end of play cannot bring back what it is putting away.
void UIGameplay::RefreshCover() {
  if (!isPlaying) return;
  const bool covered = isPaused || IsHitCovered();
  if (covered == std::exchange(isCovered, covered)) return;
  if (covered) {
    if (isFlashLit) ShowFlash();  // Dark now.
    SoundManager::Instance()->HoldGameplayLoops();
    OnCovered();
  } else {
    if (flashState) ShowFlash();
    SoundManager::Instance()->ReleaseGameplayLoops();
    OnUncovered();
  }
}

// The hold area spans the whole screen, so whatever covers its middle covers play.
bool UIGameplay::IsHitCovered() const {
  const Vec2 middle = Screen::Current().WorldToPixel(mobileInput->Owner().WorldBounds().Centre());
  return !IsWithin(Input::Current().HitTest(middle), Owner());
}

// The host put the torch out and silenced the mix, and nothing of play runs until the game resumes.
void UIGameplay::OnPause() {
  isPaused = true;
  RefreshCover();
}

void UIGameplay::OnResume() {
  isPaused = false;
  RefreshCover();
}

void UIGameplay::OnDisable() {
  isCovered = false;
  isPaused = false;
  SoundManager::Instance()->DropGameplayLoops();
}

void UIGameplay::Vibrate(int64_t milliseconds) {
  if (!IsCovered()) Vibration::Vibrate(milliseconds);
}

bool UIGameplay::IsShopOpen() const { return shopSkin->RectParent().IsOpen(); }

bool UIGameplay::IsShopBGOpen() const { return shopBackground->RectParent().IsOpen(); }

void UIGameplay::InitShop() {
  shopSkin->RectParent().Park();
  shopSkin->InitSkin(typeEquipment, *this);
  InitShopBG();
}

void UIGameplay::OnClickShopInGame() {
  ToggleStrip(shopSkin->RectParent(), {Helper::analytics_open_skin, WithItemName(Helper::analytics_open_skin)});
}

void UIGameplay::CloseShop() {
  shopSkin->RectParent().Close();
  CloseShopBG();
}

void UIGameplay::InitShopBG() {
  shopBackground->RectParent().Park();
  shopBackground->InitBG(*this);
}

void UIGameplay::OnClickShopBG() { ToggleStrip(shopBackground->RectParent(), {Helper::analytics_open_bg}); }

void UIGameplay::CloseShopBG() { shopBackground->RectParent().Close(); }

// Kept on purpose: the background, like the tank, juice, hue and mode, is not saved.
void UIGameplay::UpdateNewBG(int id) {
  imgBackground->sprite = PlayerDataManager::Instance()->DataTextureSkin.backgroundList.at(id);
  LiveCamera::Instance()->StopCamera();
}

bool UIGameplay::HasLiveView() const { return backgroundLive && backgroundLiveAspect; }

void UIGameplay::OnClickLiveCam() {
  if (HasLiveView()) LiveCamera::Instance()->ToggleCam();
}

// Under a cover the flash only remembers what play asks of it: the cover put it out, and its end brings it back.
void UIGameplay::SetFlash(bool state) {
  flashState = state;
  if (!IsCovered()) ShowFlash();
}

void UIGameplay::ShowFlash() {
  isFlashLit = flashState && !isCovered;
  if (isFlashLit) {
    LedON();
    LedScreenOn();
  } else {
    LedOFF();
    LedScreenOff();
  }
}

void UIGameplay::LedON() { Ultilities::Flashlight::SetFlashlight(PlayerDataManager::GetFlashSetting()); }

void UIGameplay::LedOFF() { Ultilities::Flashlight::SetFlashlight(false); }

void UIGameplay::LedScreenOn() { flashFrontScreen->SetActive(PlayerDataManager::GetFlashScreenSetting()); }

void UIGameplay::LedScreenOff() { flashFrontScreen->SetActive(false); }

// Zoom and rotate mode exclude each other: each hides the other's button.
void UIGameplay::OnZoom() {
  Analytics::LogEventByName(Helper::analytics_zoom);
  AcknowledgeControl();
  ZoomOut(isZoomIn);
  btnRotate->Owner().SetActive(isZoomIn);
}

void UIGameplay::ZoomOut(bool isOut) {
  if (isOut) {
    SendPanelsAway();
  } else {
    BringPanelsBack();
  }
}

void UIGameplay::SendPanelsAway() {
  isZoomIn = false;
  SlideTo(*left, -kPanelAwayX);
  SlideTo(*right, kPanelAwayX);
}

void UIGameplay::BringPanelsBack() {
  isZoomIn = true;
  for (const Handle<SceneObject>& panel : {left, right}) {
    panel->SetActive(false);
    SnapTo(*panel, 0);
    panel->SetActive(true);
  }
}

void UIGameplay::OnRotateMode() {
  Analytics::LogEventByName(Helper::analytics_rotate_mode);
  AcknowledgeControl();
  if (isRorateMode) {
    LeaveRotateMode();
    RefreshTutorial();
    ResetRotate();
  } else {
    EnterRotateMode();
  }
}

void UIGameplay::EnterRotateMode() {
  tutorialObject->SetActive(false);
  SendPanelsAway();
  btnZoom->Owner().SetActive(false);
  isRorateMode = true;
  mobileInput->ForcePointerUp();
  mobileInput->SetCanGetInput(false);
}

void UIGameplay::LeaveRotateMode() {
  BringPanelsBack();
  btnZoom->Owner().SetActive(true);
  isRorateMode = false;
  mobileInput->SetCanGetInput(true);
}

void UIGameplay::ResetView() {
  LeaveRotateMode();
  btnRotate->Owner().SetActive(true);
  Tweens::Kill(*playerRect);
  playerRect->SetLocalScale(playerScaleMin);
}

// A resting finger brakes twice in a frame, so it stops the item sooner than letting go does. Raw touches lie under
// whatever covers play, so a finger on a popup turns nothing, while a turn already begun coasts on.
void UIGameplay::OnFrame() {
  if (!isPlaying || !isRorateMode) return;
  if (const auto touches = Input::Current().Touches(); !touches.empty() && !IsCovered()) {
    const Touch& first = touches.front();
    if (first.phase == TouchPhase::Stationary) InertiaRotate();
    if (first.phase == TouchPhase::Moved) {
      Turn(turn.Follow(first.movement / Screen::Current().PixelSize().x, FrameTime()));
    }
  }
  InertiaRotate();
}

void UIGameplay::InertiaRotate() { Turn(turn.Coast(FrameTime())); }

void UIGameplay::Turn(const TurnInertia::Step& step) {
  if (step.x) OnDragX(*step.x);
  if (step.y) OnDragY(*step.y);
}

void UIGameplay::OnDragX(float amout) {
  playerRect->RotateInWorld(playerRect->Rotation() * kRight, amout * FrameTime());
}

void UIGameplay::OnDragY(float amout) { playerRect->RotateInWorld(playerRect->Up(), amout * FrameTime()); }

}  // namespace Halcyra
