/*
 * Reads the coin icons, the lucky wheel and the end-game rewards from one JSON file into
 * PlayerDataManager. Numbers are read with a permitted range and kinds by a fixed list of names.
 * The skin catalogue in the same manager must be filled beforehand, because the range of a skin id
 * is taken from its icons.
 */
#include "content/rewards/RewardCatalogue.h"

#include "engine/assets/DataFile.h"
#include "game/core/PlayerDataManager.h"
#include "game/screens/rewards/ItemFreeReward.h"
#include "game/screens/rewards/LuckyWheel.h"

namespace Halcyra::Content {
namespace {

// The highest values that the file may give, themselves included.
constexpr int kMostCoins = 1'000'000;
constexpr int kMostWins = 999;
constexpr int kMostDailySpins = 99;

int LoadCoins(const DataValue& amount) { return amount.Int(0, kMostCoins); }

// An id is an index into the item's icons: with 12 icons, 0 to 11 are accepted.
int LoadSkinId(const DataValue& id, TypeEquipment item, const DataTextureSkin& skins) {
  return id.Int(0, static_cast<int>(skins.GetIcons(item).size()) - 1);
}

// Serves both the end-game rewards and the wheel's milestones. NumberWin counts wins in the one
// and spins in the other, which is why the caller gives its upper limit.
RewardEndGame LoadReward(const DataValue& entry, int mostWins, const DataTextureSkin& skins) {
  const auto item = entry["Type"].OneOf<TypeEquipment>({{"GUN", TypeEquipment::GUN},
                                                        {"ELECTRIC_RACKET", TypeEquipment::ELECTRIC_RACKET},
                                                        {"VAPE", TypeEquipment::VAPE},
                                                        {"SPECIAL_GUN", TypeEquipment::SPECIAL_GUN},
                                                        {"LIGHT_SABER", TypeEquipment::LIGHT_SABER}});
  return {.Type = item,
          .Id = LoadSkinId(entry["Id"], item, skins),
          .NumberWin = entry["NumberWin"].Int(1, mostWins),
          .NumberCoinReplace = LoadCoins(entry["NumberCoinReplace"])};
}

// Only the two kinds that the wheel pays.
DataRewardLuckyWheel LoadSlot(const DataValue& entry, const DataTextureSkin& skins) {
  const auto type = entry["Type"].OneOf<TypeGift>({{"GOLD", TypeGift::GOLD}, {"PET", TypeGift::PET}});
  // Gold needs only an amount, so a gold slot is not asked for a skin or a replacement.
  if (type == TypeGift::GOLD) return {.Type = type, .Amount = LoadCoins(entry["Amount"])};
  // A PET slot pays a vape skin: its IdType is checked against the vape's icons.
  return {.Type = type,
          .IdType = LoadSkinId(entry["IdType"], TypeEquipment::VAPE, skins),
          .NumberCoinReplace = LoadCoins(entry["NumberCoinReplace"])};
}

DataLuckyWheel LoadWheel(const DataValue& data, const DataTextureSkin& skins) {
  constexpr size_t kSlotCount = UI::LuckyWheel::NUMBER_PIECE_OF_WHEEL;
  DataLuckyWheel wheel;
  wheel.NumberSpinDaily = data["NumberSpinDaily"].Int(0, kMostDailySpins);
  for (const DataValue& slot : data["slots"].Items()) wheel.ListDataRewrds.push_back(LoadSlot(slot, skins));
  // The wheel has a fixed number of pieces, and each needs its slot, so a shorter or longer list
  // is refused.
  if (wheel.ListDataRewrds.size() != kSlotCount) {
    data["slots"].Reject("must hold exactly " + std::to_string(kSlotCount) + " slots");
  }
  for (const DataValue& milestone : data["milestones"].Items()) {
    // A milestone beyond the last spin on the bar would have no place there, hence this limit.
    wheel.ListDataReceiveFrees.push_back(LoadReward(milestone, ItemFreeReward::kSpinsOnBar, skins));
  }
  return wheel;
}

}  // namespace

void LoadRewards(PlayerDataManager& data) {
  const DataFile file = DataFile::Load("data/rewards.json");
  const DataValue root = file.Root();
  data.DataTexture = {root["IconCoin"].LoadSprite(), root["IconCoinLuckyWheel"].LoadSprite()};
  data.DataLuckyWheel = LoadWheel(root["wheel"], data.DataTextureSkin);
  // These are appended, while the wheel above is replaced whole, so a second load into the same
  // manager would list each end-game reward twice.
  for (const DataValue& reward : root["endGame"].Items(1)) {
    data.DataRewardEndGame.Datas.push_back(LoadReward(reward, kMostWins, data.DataTextureSkin));
  }
}

}  // namespace Halcyra::Content
