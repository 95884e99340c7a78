#include "game/core/SoundManager.h"

#include <stdexcept>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundTweens.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/core/PlayerDataManager.h"

namespace Halcyra {
namespace {

constexpr float kMusicFadeSeconds = 1;
constexpr float kChannelFadeSeconds = 0.5f;

[[noreturn]] void FailNoSound(Enumeration auto value) {
  throw std::out_of_range("soundEnum is out of range: " + std::to_string(static_cast<int>(value)));
}

// Ends any fade first, so that a pending stop cannot cut the new clip off.
void StartClip(AudioSource& source, const AudioClip* clip, bool isLoop, float volume = 1) {
  source.clip = clip;
  source.loop = isLoop;
  Tweens::Kill(source);
  source.SetVolume(volume);
  source.Play();
}

void FadeOut(AudioSource& source, float seconds) {
  Tweens::Volume(source, 0, seconds).OnComplete({&source, &AudioSource::Stop});
}

void Switch(AudioSource& source, bool isOn) {
  source.SetVolume(isOn ? 1 : 0);
  source.SetMuted(!isOn);
}

}  // namespace

void SoundManager::OnStart() {
  SettingFxSound(PlayerDataManager::GetSoundSetting());
  SettingMusic(PlayerDataManager::GetMusicSetting());
}

// Kept on purpose: the gameplay channels stay audible whatever the switch says.
void SoundManager::SettingFxSound(bool isOn) { Switch(*fxSound, isOn); }

void SoundManager::SettingMusic(bool isOn) {
  bgVol = isOn ? 1 : 0;
  Switch(*bgMusic, isOn);
}

void SoundManager::PlayFxSound(GameSound sound) {
  switch (sound) {
    case GameSound::BGM:
    case GameSound::Lobby:
      return PlayBGM(sound);
    case GameSound::Spin:
      return PlaySoundSpin();
  }
  FailNoSound(sound);
}

void SoundManager::PlayFxSound(LevelResult result) {
  if (result != LevelResult::Win && result != LevelResult::Lose) FailNoSound(result);
}

void SoundManager::StopSound(GameSound sound) {
  switch (sound) {
    case GameSound::BGM:
    case GameSound::Lobby:
      return FadeOut(*bgMusic, kMusicFadeSeconds);
    case GameSound::Spin:
      return StopFxSound();
  }
  FailNoSound(sound);
}

void SoundManager::FailUnsupported(int soundEnum) {
  throw std::invalid_argument(std::to_string(soundEnum) + " is not supported");
}

void SoundManager::PlayBGM(GameSound type) {
  PlayBGM(GameRandom().Pick(type == GameSound::BGM ? soundData->AudioBgs : soundData->AudiosLobby));
}

void SoundManager::PlayBGM(const AudioClip* audioClip) {
  StartClip(*bgMusic, audioClip, true, 0);
  Tweens::Volume(*bgMusic, bgVol, kMusicFadeSeconds);
}

void SoundManager::PlayFxSound(const AudioClip* clip) { PlayFxSound(clip, *fxSound); }

void SoundManager::PlayFxSound(const AudioClip* clip, AudioSource& audioSource) { audioSource.PlayOnce(clip); }

void SoundManager::StopFxSound() { fxSound->Stop(); }
void SoundManager::PlaySoundButton() { PlayFxSound(soundData->AudioClickBtn); }
void SoundManager::PlaySoundReward() { PlayFxSound(soundData->AudioReward); }
void SoundManager::PlaySoundSpin() { PlayFxSound(soundData->AudioSpinWheel); }

void SoundManager::PlaySoundCollectible(TypeSoundIngame typeSound) {
  PlayFxSound(soundData->ListAudioCollects.at(static_cast<size_t>(typeSound) - 1));
}

void SoundManager::PlaySoundGameplay(const AudioClip* audioClip, bool isLoop) {
  StartClip(*gameplaySound, audioClip, isLoop);
}

void SoundManager::StopSoundGameplay() {
  gameplaySound->SetVolume(0);
  gameplaySound->Stop();
}

void SoundManager::PlaySoundGameplaySub1(const AudioClip* audioClip, bool isLoop) {
  StartClip(*gameplaySoundSub1, audioClip, isLoop);
}

void SoundManager::PlaySoundGameplaySub2(const AudioClip* audioClip, bool isLoop) {
  StartClip(*gameplaySoundSub2, audioClip, isLoop);
}

void SoundManager::PlaySoundGameplaySub3(const AudioClip* audioClip, bool isLoop) {
  StartClip(*gameplaySoundSub3, audioClip, isLoop);
}

void SoundManager::StopSoundGameplaySub1() { FadeOut(*gameplaySoundSub1, kChannelFadeSeconds); }
void SoundManager::StopSoundGameplaySub2() { FadeOut(*gameplaySoundSub2, kChannelFadeSeconds); }
void SoundManager::StopSoundGameplaySub3() { FadeOut(*gameplaySoundSub3, kChannelFadeSeconds); }

void SoundManager::PlaySoundFxGameplay(const AudioClip* clip) {
  gameplaySoundSub3->SetVolume(1);
  PlayFxSound(clip, *gameplaySoundSub3);
}

void SoundManager::PlaySoundCharge(TypeEquipment type) {
  switch (type) {
    case TypeEquipment::ELECTRIC_RACKET:
      return PlaySoundFxGameplay(soundData->AudioChargeStart);
    case TypeEquipment::VAPE:
      return PlaySoundFxGameplay(soundData->AudioFillUp);
    case TypeEquipment::LIGHT_SABER:
      return PlaySoundFxGameplay(soundData->AudioSaberCharge);
    case TypeEquipment::GUN:
    case TypeEquipment::SPECIAL_GUN:
      return;
  }
}

void SoundManager::PlaySoundButtonGameplay() { PlaySoundFxGameplay(soundData->AudioClickBtnGameplay); }
void SoundManager::PlaySoundZap() { PlaySoundFxGameplay(GameRandom().Pick(soundData->ListAudioZap)); }
void SoundManager::PlaySoundSwingSaber() { PlaySoundFxGameplay(GameRandom().Pick(soundData->ListAudioSwing)); }
void SoundManager::PlaySoundHitSaber() { PlaySoundFxGameplay(GameRandom().Pick(soundData->ListAudioHit)); }
void SoundManager::PlaySoundBulletDrop() { PlaySoundFxGameplay(soundData->AudioBullDrop); }

}  // namespace Halcyra
