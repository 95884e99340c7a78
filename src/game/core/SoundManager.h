// Plays all music and sound over six channels. The sound setting silences the interface's channel only.
#pragma once

#include <array>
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

  // While play is covered its loops wait in silence: every gameplay channel that loops stops, and a loop asked for
  // meanwhile waits as well. Let go, each loop that play still asks for starts again from its beginning; a clip or a
  // stop asked for on its channel since has ended what it asked for.
  void HoldGameplayLoops();
  void ReleaseGameplayLoops();
  // Play has ended, and nothing that it asked for is to come back.
  void DropGameplayLoops();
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

  std::array<AudioSource*, 4> GameplayChannels() const;
  void PlayGameplay(AudioSource& source, const AudioClip* clip, bool isLoop);
  // What play asks of a channel other than its loop.
  void ForgetLoopOf(const AudioSource& source);

  float bgVol = 1;
  bool areLoopsHeld = false;
  // For each gameplay channel, in the order of the fields, the loop that play has asked it for.
  std::array<const AudioClip*, 4> wantedLoops{};
};

}  // namespace Halcyra
