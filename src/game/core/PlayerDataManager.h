// Reads and writes what the game keeps between runs, one preference for each value, and holds the catalogues.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/core/DataLuckyWheel.h"
#include "game/core/DataRewardEndGame.h"
#include "game/core/DataTexture.h"
#include "game/core/DataTextureSkin.h"
#include "game/core/Enumerations.h"
#include "game/core/IDataSkin.h"

namespace Halcyra {

class HalcyraDataLevel;
struct LevelConstraint;

class PlayerDataManager final : public Component, public IDataSkin {
 public:
  Halcyra::DataTexture DataTexture;
  Halcyra::DataTextureSkin DataTextureSkin;
  Halcyra::DataRewardEndGame DataRewardEndGame;
  Halcyra::DataLuckyWheel DataLuckyWheel;
  // For development: a rewarded ad pays at once, without being shown.
  bool IsTest = false;

  // Raised by the Profile after a change to the wallet.
  Event<TypeItem> actionUITop;

  static Handle<PlayerDataManager> Instance() { return instance; }

  bool GetUnlockSkin(TypeEquipment type, int id) const;
  void SetUnlockSkin(TypeEquipment type, int id) override;
  int GetIdEquipSkin(TypeEquipment type) const override;
  void SetIdEquipSkin(TypeEquipment type, int id) override;
  int GetVideoSkinCount(TypeEquipment type, int id) const override;
  void SetVideoSkinCount(TypeEquipment type, int id, int number) override;
  // `type` is Helper::VapeTankKey or Helper::VapeJuiceKey.
  bool GetUnlockCustom(std::string_view type, int id) const;
  void SetUnlockCustom(std::string_view type, int id);

  int GetGold() const;
  void SetGold(int count);
  int GetKey() const;
  void SetKey(int count);

  int GetCurrentIndexRewardEndGame() const;
  void SetCurrentIndexRewardEndGame(int index);
  int GetProcessReceiveRewardEndGame() const;
  void SetProcessReceiveRewardEndGame(int number);

  // Video spins left today.
  int GetNumberWatchDailyVideo() const;
  void SetNumberWatchDailyVideo(int number);
  bool GetFreeSpin() const;
  void SetFreeSpin(bool isFree);
  // Video spins so far.
  int GetNumberWatchVideoSpin() const;
  void SetNumberWatchVideoSpin(int count);
  std::string GetTimeLoginSpinFreeWheel() const;
  void SetTimeLoginSpinFreeWheel(std::string time);
  std::string GetTimeLoginSpinVideo() const;
  void SetTimeLoginSpinVideo(std::string time);
  std::string GetTimeLoginOpenGift() const;
  void SetTimeLoginOpenGift(std::string time);

  static bool GetSoundSetting();
  static bool GetMusicSetting();
  static bool GetFlashSetting();
  static bool GetFlashScreenSetting();
  static bool GetVibrationSetting();
  void SetSoundSetting(bool isOn);
  void SetMusicSetting(bool isOn);
  void SetFlashSetting(bool isOn);
  void SetFlashScreenSetting(bool isOn);
  void SetVibartionSetting(bool isOn);

  // A play starts without an interstitial while this is 0 or less.
  int GetNumberPlay() const;
  void SetNumberPlay(int num);

  // A fresh level if none is saved, or if what is saved cannot be read.
  std::shared_ptr<HalcyraDataLevel> GetDataLevel(const LevelConstraint& levelConstraint);
  void SetDataLevel(const HalcyraDataLevel& dataLevel);
  int GetMaxLevelReached() const;

  // Deals every Skin but the first in random order, and then starts again.
  int GetIdSkinOtherPlayer();
  void ClearListIdSkin() { listIdSkin.clear(); }

 protected:
  void OnWake() override;

 private:
  static inline Handle<PlayerDataManager> instance;

  std::shared_ptr<HalcyraDataLevel> halcyraDataLevel;  // As last loaded or saved.
  std::vector<int> listIdSkin;
};

}  // namespace Halcyra
