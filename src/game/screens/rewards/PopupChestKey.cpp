/*
 * Tracks a round of chest opening: each opened chest calls SetLayoutKey, which decides from the
 * keys, the videos watched and the closed chests whether to offer a video, the done button or
 * neither. A rewarded video adds keys and raises NumberWatchVideo, and that count is what lets the
 * next chest hold the prize. The keys live in the player's profile and not in the popup, so only
 * the close button has to take them away.
 */
#include "game/screens/rewards/PopupChestKey.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/AdManager.h"
#include "game/ads/HalcyraAdManager.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/foundation/Helper.h"
#include "game/screens/UiController.h"
#include "game/screens/UiMainLobby.h"
#include "game/screens/rewards/ItemChest.h"
#include "game/screens/rewards/Prizes.h"

namespace Halcyra::UI {
namespace {

constexpr int kMostVideos = 2;

Profile& Wallet() { return GameManager::Instance()->Profile(); }

}  // namespace

void PopupChestKey::OnStart() {
  btnClose->clicked.Add(this, &PopupChestKey::OnClickBtnClose);
  btnVideo->clicked.Add(this, &PopupChestKey::OnClickBtnVideo);
  btnDone->clicked.Add(this, &PopupChestKey::OnClickBtnDone);
}

void PopupChestKey::Init(const RewardEndGame& prize) {
  SoundManager::Instance()->PlaySoundReward();
  IsOpenPrize = false;
  reward = prize;
  NumberWatchVideo = 0;
  // Neither button is offered until the first chest is opened and SetLayoutKey runs.
  btnDone->Owner().SetActive(false);
  btnVideo->Owner().SetActive(false);
  ShowAllKeys();
  Prizes::ShowIcon(*imgIconReward, reward);
  for (const Handle<ItemChest>& chest : listChest) chest->Init(*this, reward);
}

void PopupChestKey::Show(bool isShown, bool isHideMain) {
  UICanvas::Show(isShown, isHideMain);
  if (!isShow) Hub().UiMainLobby->ActiveMainLobby();
}

// Once every chest is open there is nothing left to buy keys for, and done keeps whatever keys are left.
void PopupChestKey::SetLayoutKey() {
  const int keys = Wallet().GetKey();
  ShowKeys(keys);
  const bool hasChestsLeft =
      std::any_of(listChest.begin(), listChest.end(), [](const Handle<ItemChest>& chest) { return chest->IsClosed(); });
  // With 0 keys, one video watched and a chest still closed, the video button shows. After two
  // videos done shows instead, even with keys in hand. With keys left and a video to spare,
  // neither shows.
  const bool hasVideosLeft = NumberWatchVideo < kMostVideos && hasChestsLeft;
  btnVideo->Owner().SetActive(hasVideosLeft && keys <= 0);
  btnDone->Owner().SetActive(!hasVideosLeft);
}

void PopupChestKey::ShowKeys(int count) {
  int place = 0;
  for (const Handle<SceneObject>& key : listObjKeys) key->SetActive(place++ < count);
}

void PopupChestKey::OnClickBtnVideo() {
  const Action onRewarded{this, &PopupChestKey::OnRewardedVideo};
  HalcyraAdManager::ExplainRefusal(AdManager::Instance()->ShowAdsReward(onRewarded, Helper::video_reward_chest_key));
  SoundManager::Instance()->PlaySoundButton();
}

void PopupChestKey::OnRewardedVideo() {
  // Nothing is credited if the popup was closed before the reward arrived.
  if (!isShow) return;
  Wallet().AddKey(kKeysPerVideo, Helper::video_reward_chest_key);
  ShowAllKeys();
  ++NumberWatchVideo;
  btnVideo->Owner().SetActive(false);
}

// Kept on purpose: closing the chests forfeits the keys that are left.
void PopupChestKey::OnClickBtnClose() {
  // With 3 keys this adds -3, bringing the count to 0.
  Wallet().AddKey(SaturatingMultiply(Wallet().GetKey(), -1), Helper::video_reward_chest_key);
  OnClickBtnDone();
}

void PopupChestKey::OnClickBtnDone() {
  OnBackPressed();
  SoundManager::Instance()->PlaySoundButton();
}

}  // namespace Halcyra::UI
