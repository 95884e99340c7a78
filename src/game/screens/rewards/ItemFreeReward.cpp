/*
 * Hands out a milestone's skin once the spin count reaches it, then draws the marker to match.
 */
#include "game/screens/rewards/ItemFreeReward.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PlayerDataManager.h"
#include "game/screens/UiController.h"
#include "game/screens/rewards/Prizes.h"

namespace Halcyra {
namespace {

constexpr float kHeightOnBar = 10;

}  // namespace

void ItemFreeReward::Init(const RewardEndGame& data) {
  PlayerDataManager& store = *PlayerDataManager::Instance();
  if (!UI::Prizes::IsOwned(data) && store.GetNumberWatchVideoSpin() >= data.NumberWin) {
    Log::Info("Year nhan thuowng");
    UI::Hub().OpenPopupReward({.Type = data.Type, .Id = data.Id}, TypeDialogReward::LUCKY_WHEEL);
    store.SetUnlockSkin(data.Type, data.Id);
  }

  // Read again after the unlock above, so a skin won just now already counts as reached; one owned
  // from elsewhere does too.
  const bool isReached = UI::Prizes::IsOwned(data);
  txtNumberSpin->text = std::to_string(data.NumberWin);
  imgBg->sprite = listSprBg.at(isReached ? 0 : 1);
  icon->Owner().SetActive(!isReached);
  icon->sprite = store.DataTextureSkin.GetIcon(data.Type, data.Id);
  icon->SetNativeSize();
  // A milestone at 4 spins sits at 755 * 4 / 10 = 302 along a bar of the default width.
  Owner().SetAnchoredPosition({WidthBar * static_cast<float>(data.NumberWin) / kSpinsOnBar, kHeightOnBar});
}

}  // namespace Halcyra
