// The game's shared vocabulary, and three small operations on time and rewards.
// Every event, parameter and placement string is kept as written, since the reports go by them.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Routine.h"

namespace Halcyra::inline Utilities::Helper {

// Preference keys, and words that keys are made of.
inline constexpr const char* DataLevel = "DataLevel";
inline constexpr const char* DataMaxLevelReached = "DataMaxLevelReached";
inline constexpr const char* DataTypeSkin = "DataTypeSkin";
inline constexpr const char* DataEquipSkin = "DataEquipSkin";
inline constexpr const char* DataNumberWatchVideo = "DataNumberWatchVideo";
inline constexpr const char* DataTypeCustom = "DataTypeCustom";
inline constexpr const char* DataTypePet = "DataTypePet";
inline constexpr const char* DataTypeHat = "DataTypeHat";
inline constexpr const char* DataEquipHat = "DataEquipHat";
inline constexpr const char* DataEquipPet = "DataEquipPet";
inline constexpr const char* GOLD = "GOLD";
inline constexpr const char* KEY = "KEY";
inline constexpr const char* CurrentRewardEndGame = "CurrentRewardEndGame";
inline constexpr const char* ProcessReceiveEndGame = "ProcessReceiveEndGame";
inline constexpr const char* SoundSetting = "SoundSetting";
inline constexpr const char* MusicSetting = "MusicSetting";
inline constexpr const char* Tutorial = "Tutorial";
inline constexpr const char* DataUseGirl = "DataUseGirl";
inline constexpr const char* VapeTankKey = "VapeTank";
inline constexpr const char* VapeJuiceKey = "VapeJuice";
inline constexpr const char* TutorialMode = "TutorialSPECIAL_GUN";

// Interstitial placements. Callers complete those that end in an underscore.
inline constexpr const char* inter_long_gameplay = "inter_long_gameplay";
inline constexpr const char* inter_change_bg = "inter_change_bg";
inline constexpr const char* inter_change_juice = "inter_change_juice";
inline constexpr const char* inter_change_tank = "inter_change_tank";
inline constexpr const char* inter_change_box = "inter_change_box";
inline constexpr const char* inter_change_skin = "inter_change_skin";
inline constexpr const char* inter_play_game_ = "inter_play_game_";
inline constexpr const char* inter_exit_game = "inter_exit_game";
inline constexpr const char* inter_out_select = "inter_out_select";
inline constexpr const char* inter_out_setting = "inter_out_setting";
inline constexpr const char* inter_suggest = "inter_suggest";
inline constexpr const char* inter_change_girl = "inter_change_girl";
inline constexpr const char* inter_out_shop_girl = "inter_out_shop_girl";
inline constexpr const char* inter_end_game_lose = "inter_end_game_lose";
inline constexpr const char* inter_end_game_win = "inter_end_game_win";
inline constexpr const char* inter_reload = "inter_reload_";
inline constexpr const char* inter_change_color = "inter_change_skin";

// Rewarded placements, and the sources that the wallet is told.
inline constexpr const char* video_shop_general = "video_shop_{0}";
inline constexpr const char* video_reward_chest_key = "video_reward_chest_key";
inline constexpr const char* video_reward_lucky_wheel = "video_reward_lucky_wheel";
inline constexpr const char* video_reward_end_game = "video_reward_end_game";
inline constexpr const char* video_reward_revive = "video_reward_revive";
inline constexpr const char* video_reward_gift_box = "video_reward_gift_box";
inline constexpr const char* video_reward_x3_gold_end_game = "video_x3_gold_end_game";
inline constexpr const char* reward_suggest_ = "reward_suggest_";
inline constexpr const char* reward_boost_ = "reward_boost_";
inline constexpr const char* reward_shop_ingame_ = "reward_shop_ingame_";
inline constexpr const char* reward_ingame_ = "reward_ingame_";

// Analytics events.
inline constexpr const char* analytics_reload = "analyticsReload";
inline constexpr const char* analytics_setting = "analyticsSetting";
inline constexpr const char* analytics_energy_over = "analyticsEnergyOver";
inline constexpr const char* analytics_play = "analyticsPlay";
inline constexpr const char* analytics_rotate_mode = "analyticsRotateMode";
inline constexpr const char* analytics_zoom = "analyticsZoom";
inline constexpr const char* analytics_boost = "analyticsBoost";
inline constexpr const char* analytics_open_skin = "analyticsOpenSkin";
inline constexpr const char* analytics_close_skin = "analyticsCloseSkin";
inline constexpr const char* analytics_open_bg = "analyticsOpenBG";
inline constexpr const char* analytics_close_bg = "analyticsCloseBG";
inline constexpr const char* analytics_open_tank = "analyticsOpenTank";
inline constexpr const char* analytics_open_juice = "analyticsOpenJuice";
inline constexpr const char* analytics_open_color = "analyticsOpenColor";
inline constexpr const char* analytics_shop_gameplay = "analyticsShopGamePlay";
inline constexpr const char* analytics_input_type = "analyticsInputType";
inline constexpr const char* analytics_change_input_type = "analyticsChangeInputType";
inline constexpr const char* analytics_change_girl = "analytics_change_girl";
inline constexpr const char* analytics_open_shop_girl = "analytics_open_shop_girl";

// Captions of the input modes.
inline constexpr const char* shake_to_fire = "Shake to Fire";
inline constexpr const char* tap_to_fire = "Tap to Fire";
inline constexpr const char* tap_of_hold_to_fire = "Tap or Hold to Fire";
inline constexpr const char* shake_to_zap = "Shake to Zap";
inline constexpr const char* hold_to_fire = "Tap to Zap";

// "05:07", or "05M 07S" with `isSpaceSpecial`.
std::string FormatTime(int minute, int second, bool isSpaceSpecial = false);
// From 100 to 249.
int GetRandomGoldReward();
// Whether midnight has passed since that date and time. A text that is no date counts as long ago.
bool CheckNewDay(std::string_view stringTimeCheck, bool isUnbiasedTime = false);
// A routine ends with its owner, so there is nothing to let go of.
inline void ReleaseRoutine(RoutineId /*routine*/) {}

}  // namespace Halcyra::inline Utilities::Helper
