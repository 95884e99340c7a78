/*
 * Keeps the player's state in the preferences, one entry for each value. The getters ask the store
 * at each call and the setters write straight to it, storing what they are given, so ranges are
 * the caller's to keep. In memory there are only the last level record and a pool of skin ids for
 * other players. OnWake unlocks skins by the length of the icon lists, so DataTextureSkin has to
 * be filled before it runs.
 */
#include "game/core/PlayerDataManager.h"

#include <exception>
#include <numeric>
#include <utility>

#include "engine/storage/Preferences.h"
#include "game/core/levels/HalcyraDataLevel.h"
#include "game/foundation/HalcyraExtensions.h"
#include "game/foundation/Helper.h"

namespace Halcyra {
namespace {

// Saved values are found by these strings: if one is changed, what was stored under the old name
// is no longer read.
constexpr const char* kDailyVideoSpinsKey = "NumberWatchDailyVideo";
constexpr const char* kFreeSpinKey = "FreeSpin";
constexpr const char* kVideoSpinsKey = "NumberWatchVideoSpin";
constexpr const char* kFreeSpinTimeKey = "TimeSpinFreeWheel";
constexpr const char* kVideoSpinTimeKey = "TimeLoginSpinVideo";
constexpr const char* kGiftTimeKey = "TimeLoginOpenGift";
constexpr const char* kFlashKey = "FlashSetting";
constexpr const char* kFlashScreenKey = "FlashScreenSetting";
constexpr const char* kVibrationKey = "VibrationSetting";
constexpr const char* kNumberPlayKey = "NumberPlay";

// ELECTRIC_RACKET is not in this list, so OnWake leaves its locks and its equipped skin as they
// were saved.
constexpr TypeEquipment kItemsUnlockedAtLaunch[] = {TypeEquipment::GUN, TypeEquipment::VAPE, TypeEquipment::SPECIAL_GUN,
                                                    TypeEquipment::LIGHT_SABER};

// The parts are joined without a separator: kind "Hat" and id 12 end in "Hat12". A kind that ended
// in a digit could therefore share a key with another kind.
std::string EntryKey(const char* word, std::string_view kind, int id) {
  return word + std::string(kind) + std::to_string(id);
}
std::string SkinKey(const char* word, TypeEquipment type, int id) { return EntryKey(word, ToString(type), id); }
// One entry for each item and no id in the key, so equipping a skin replaces the one before.
std::string EquipKey(TypeEquipment type) { return Helper::DataEquipSkin + ToString(type); }

// A switch that has not been saved yet reads as on. Of the saved numbers, only 1 means on.
bool GetSwitch(const char* key) { return Prefs().GetInt(key, 1) == 1; }
void SetSwitch(const char* key, bool isOn) { Prefs().SetInt(key, isOn ? 1 : 0); }

}  // namespace

// Unlocking equips, so each of these items begins every launch with its last skin.
// Kept on purpose.
void PlayerDataManager::OnWake() {
  instance = this;
  halcyraDataLevel.reset();
  // One try spans all the items, so a throw also ends the work for those that follow. If VAPE
  // failed, GUN would stay unlocked, while SPECIAL_GUN and LIGHT_SABER would keep their saved
  // state.
  try {
    for (const TypeEquipment type : kItemsUnlockedAtLaunch) {
      const auto skinCount = static_cast<int>(DataTextureSkin.GetIcons(type).size());
      // With three icons, ids 0, 1 and 2 are unlocked and equipped in turn, which leaves 2
      // equipped. An item without icons keeps its entry.
      for (int id = 0; id < skinCount; ++id) SetUnlockSkin(type, id);
    }
  } catch (const std::exception&) {
    // The store serves just as well with some skins still locked.
  }
}

bool PlayerDataManager::GetUnlockSkin(TypeEquipment type, int id) const {
  return Prefs().GetInt(SkinKey(Helper::DataTypeSkin, type, id)) != 0;
}

void PlayerDataManager::SetUnlockSkin(TypeEquipment type, int id) {
  Prefs().SetInt(SkinKey(Helper::DataTypeSkin, type, id), 1);
  SetIdEquipSkin(type, id);
}

// The default has to be kNoSkin, which is -1, because 0 is the id of a real skin.
int PlayerDataManager::GetIdEquipSkin(TypeEquipment type) const { return Prefs().GetInt(EquipKey(type), kNoSkin); }
void PlayerDataManager::SetIdEquipSkin(TypeEquipment type, int id) { Prefs().SetInt(EquipKey(type), id); }

int PlayerDataManager::GetVideoSkinCount(TypeEquipment type, int id) const {
  return Prefs().GetInt(SkinKey(Helper::DataNumberWatchVideo, type, id));
}

void PlayerDataManager::SetVideoSkinCount(TypeEquipment type, int id, int number) {
  Prefs().SetInt(SkinKey(Helper::DataNumberWatchVideo, type, id), number);
}

bool PlayerDataManager::GetUnlockCustom(std::string_view type, int id) const {
  return Prefs().GetInt(EntryKey(Helper::DataTypeCustom, type, id)) != 0;
}

// Unlike SetUnlockSkin, this only unlocks and equips nothing.
void PlayerDataManager::SetUnlockCustom(std::string_view type, int id) {
  Prefs().SetInt(EntryKey(Helper::DataTypeCustom, type, id), 1);
}

int PlayerDataManager::GetGold() const { return Prefs().GetInt(Helper::GOLD); }
// Overwrites the balance instead of adding to it: to give 50 coins to a player who has 200, the
// caller writes 250.
void PlayerDataManager::SetGold(int count) { Prefs().SetInt(Helper::GOLD, count); }

int PlayerDataManager::GetKey() const { return Prefs().GetInt(Helper::KEY); }
void PlayerDataManager::SetKey(int count) { Prefs().SetInt(Helper::KEY, count); }

int PlayerDataManager::GetCurrentIndexRewardEndGame() const { return Prefs().GetInt(Helper::CurrentRewardEndGame); }
void PlayerDataManager::SetCurrentIndexRewardEndGame(int index) { Prefs().SetInt(Helper::CurrentRewardEndGame, index); }

int PlayerDataManager::GetProcessReceiveRewardEndGame() const { return Prefs().GetInt(Helper::ProcessReceiveEndGame); }
void PlayerDataManager::SetProcessReceiveRewardEndGame(int number) {
  Prefs().SetInt(Helper::ProcessReceiveEndGame, number);
}

int PlayerDataManager::GetNumberWatchDailyVideo() const {
  // Until a number has been saved, the answer follows the wheel's data: a NumberSpinDaily of 5
  // gives 5.
  return Prefs().GetInt(kDailyVideoSpinsKey, DataLuckyWheel.NumberSpinDaily);
}
void PlayerDataManager::SetNumberWatchDailyVideo(int number) { Prefs().SetInt(kDailyVideoSpinsKey, number); }

// The default of 1 gives a new player a free spin before anything has been saved.
bool PlayerDataManager::GetFreeSpin() const { return Prefs().GetInt(kFreeSpinKey, 1) > 0; }
void PlayerDataManager::SetFreeSpin(bool isFree) { SetSwitch(kFreeSpinKey, isFree); }

int PlayerDataManager::GetNumberWatchVideoSpin() const { return Prefs().GetInt(kVideoSpinsKey); }
void PlayerDataManager::SetNumberWatchVideoSpin(int count) { Prefs().SetInt(kVideoSpinsKey, count); }

// The three times are kept as text, exactly as the caller passes them. Nothing here parses them,
// so reader and writer must agree on the format.
std::string PlayerDataManager::GetTimeLoginSpinFreeWheel() const { return Prefs().GetString(kFreeSpinTimeKey); }
void PlayerDataManager::SetTimeLoginSpinFreeWheel(std::string time) {
  Prefs().SetString(kFreeSpinTimeKey, std::move(time));
}

std::string PlayerDataManager::GetTimeLoginSpinVideo() const { return Prefs().GetString(kVideoSpinTimeKey); }
void PlayerDataManager::SetTimeLoginSpinVideo(std::string time) {
  Prefs().SetString(kVideoSpinTimeKey, std::move(time));
}

std::string PlayerDataManager::GetTimeLoginOpenGift() const { return Prefs().GetString(kGiftTimeKey); }
void PlayerDataManager::SetTimeLoginOpenGift(std::string time) { Prefs().SetString(kGiftTimeKey, std::move(time)); }

bool PlayerDataManager::GetSoundSetting() { return GetSwitch(Helper::SoundSetting); }
bool PlayerDataManager::GetMusicSetting() { return GetSwitch(Helper::MusicSetting); }
bool PlayerDataManager::GetFlashSetting() { return GetSwitch(kFlashKey); }
bool PlayerDataManager::GetFlashScreenSetting() { return GetSwitch(kFlashScreenKey); }
bool PlayerDataManager::GetVibrationSetting() { return GetSwitch(kVibrationKey); }

void PlayerDataManager::SetSoundSetting(bool isOn) { SetSwitch(Helper::SoundSetting, isOn); }
void PlayerDataManager::SetMusicSetting(bool isOn) { SetSwitch(Helper::MusicSetting, isOn); }
void PlayerDataManager::SetFlashSetting(bool isOn) { SetSwitch(kFlashKey, isOn); }
void PlayerDataManager::SetFlashScreenSetting(bool isOn) { SetSwitch(kFlashScreenKey, isOn); }
void PlayerDataManager::SetVibartionSetting(bool isOn) { SetSwitch(kVibrationKey, isOn); }

int PlayerDataManager::GetNumberPlay() const { return Prefs().GetInt(kNumberPlayKey); }
void PlayerDataManager::SetNumberPlay(int num) { Prefs().SetInt(kNumberPlayKey, num); }

// Each call builds a new record from the saved text. Changes to a record from an earlier call are
// therefore lost unless they went through SetDataLevel.
std::shared_ptr<HalcyraDataLevel> PlayerDataManager::GetDataLevel(const LevelConstraint& /*levelConstraint*/) {
  const std::string saved = Prefs().GetString(Helper::DataLevel);
  halcyraDataLevel = saved.empty() ? std::make_shared<HalcyraDataLevel>() : HalcyraDataLevel::FromJson(saved);
  // FromJson answers null for text that it can't read. The caller then gets a fresh record
  // instead, so the result is not null; the saved text stays until the next SetDataLevel.
  return halcyraDataLevel ? halcyraDataLevel : std::make_shared<HalcyraDataLevel>();
}

void PlayerDataManager::SetDataLevel(const HalcyraDataLevel& dataLevel) {
  Prefs().SetString(Helper::DataLevel, dataLevel.ToJson());
  // Keeps a copy, so later changes to the caller's record do not reach this one.
  halcyraDataLevel = std::make_shared<HalcyraDataLevel>(dataLevel);
}

// A player with nothing saved counts as having reached level 1, the number at which displayLevel
// starts too.
int PlayerDataManager::GetMaxLevelReached() const { return Prefs().GetInt(Helper::DataMaxLevelReached, 1); }

int PlayerDataManager::GetIdSkinOtherPlayer() {
  if (listIdSkin.empty()) {
    // kSkinCount is 15, so the pool gets 14 ids, from 1 to 14. Id 0, Skin::Plain, is left out. The
    // pool is filled only when empty, so what is left in it carries over to the next call.
    listIdSkin.resize(kSkinCount - 1);
    std::iota(listIdSkin.begin(), listIdSkin.end(), 1);
  }
  return HalcyraExtensions::GetRandomAndRemove(listIdSkin, true);
}

}  // namespace Halcyra
