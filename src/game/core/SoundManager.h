// Plays all music and sound over six channels. The sound setting silences the interface's channel only.
#pragma once

#include <string_view>
#include <type_traits>

#include "game/core/Enumerations.h"
#include "game/core/SoundData.h"
#include "game/core/TypeEquipment.h"
#include "game/foundation/Singleton.h"

namespace Halcyra {

class AudioSource;
class Mixer;

template <typename T>
concept Enumeration = std::is_enum_v<T>;

class SoundManager final : public Singleton<SoundManager> {
 public:
  static constexpr std::string_view kClassName = "Halcyra.SoundManager";
  static constexpr SingletonAttribute kAttribute{"SoundManager", true};

  enum class GameSound { BGM = 0, Spin = 1, Lobby = 2 };

  Handle<SoundData> soundData;
  const Mixer* audioMixer = nullptr;
  Handle<AudioSource> bgMusic;
  // The interface's one-shots.
  Handle<AudioSource> fxSound;
  // The item's main loop.
  Handle<AudioSource> gameplaySound;
  Handle<AudioSource> gameplaySoundSub1;
  Handle<AudioSource> gameplaySoundSub2;
  // The item's one-shots.
  Handle<AudioSource> gameplaySoundSub3;

  // A value that has no sound throws std::out_of_range.
  void PlayFxSound(GameSound sound);
  void PlayFxSound(LevelResult result);
  void PlayFxSound(TypeSoundIngame sound) { PlaySoundCollectible(sound); }
  // Music fades out; anything else stops the interface's channel at once.
  void StopSound(GameSound sound);
  void StopSound(LevelResult /*result*/) { StopFxSound(); }
  void StopSound(TypeSoundIngame /*sound*/) { StopFxSound(); }
  // No other enumeration names a sound, and none can be sent to a source of the caller's choice. These throw
  // std::invalid_argument.
  void PlayFxSound(Enumeration auto soundEnum) { FailUnsupported(static_cast<int>(soundEnum)); }
  void PlayFxSound(Enumeration auto soundEnum, AudioSource& /*audioSource*/) {
    FailUnsupported(static_cast<int>(soundEnum));
  }
  void StopSound(Enumeration auto soundEnum) { FailUnsupported(static_cast<int>(soundEnum)); }

  void SettingFxSound(bool isOn);
  void SettingMusic(bool isOn);

  void PlaySoundButton();
  void PlaySoundReward();
  void PlaySoundSpin();
  void PlaySoundCollectible(TypeSoundIngame typeSound);

  // The main channel stops at once; the other three fade out.
  void PlaySoundGameplay(const AudioClip* audioClip, bool isLoop);
  void StopSoundGameplay();
  void PlaySoundGameplaySub1(const AudioClip* audioClip, bool isLoop);
  void StopSoundGameplaySub1();
  void PlaySoundGameplaySub2(const AudioClip* audioClip, bool isLoop);
  void StopSoundGameplaySub2();
  void PlaySoundGameplaySub3(const AudioClip* audioClip, bool isLoop);
  void StopSoundGameplaySub3();

  void PlaySoundFxGameplay(const AudioClip* clip);
  void PlaySoundButtonGameplay();
  // The refill of an item. Guns bring their own.
  void PlaySoundCharge(TypeEquipment type);
  void PlaySoundZap();
  void PlaySoundSwingSaber();
  void PlaySoundHitSaber();
  void PlaySoundBulletDrop();

 protected:
  void OnStart() override;

 private:
  [[noreturn]] static void FailUnsupported(int soundEnum);

  void PlayBGM(GameSound type);
  void PlayBGM(const AudioClip* audioClip);
  void PlayFxSound(const AudioClip* clip);
  static void PlayFxSound(const AudioClip* clip, AudioSource& audioSource);
  void StopFxSound();

  float bgVol = 1;
};

}  // namespace Halcyra
