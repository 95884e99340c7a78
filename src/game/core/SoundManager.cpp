/*
 * Plays sound over one music source, one interface source and four gameplay sources, with clips
 * taken from soundData. The saved settings are applied to the first two at start. A looping
 * gameplay request is also noted in wantedLoops, and that note, not the state of the source,
 * decides what ReleaseGameplayLoops starts again after HoldGameplayLoops. Stops and new clips on a
 * channel therefore have to go through ForgetLoopOf first.
 */
#include "game/core/SoundManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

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

// The clip is still heard while its volume falls, and the source stops only when the tween
// completes.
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

// bgVol is kept because PlayBGM fades up to it. With music off it is 0, so a track begun meanwhile
// still runs, unheard, and is there when the setting is turned on again.
void SoundManager::SettingMusic(bool isOn) {
  bgVol = isOn ? 1 : 0;
  Switch(*bgMusic, isOn);
}

// Each case returns, so only a value outside the three named ones reaches the throw at the end.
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

// Anything but BGM would draw from the lobby list. The one caller passes only BGM or Lobby.
void SoundManager::PlayBGM(GameSound type) {
  PlayBGM(GameRandom().Pick(type == GameSound::BGM ? soundData->AudioBgs : soundData->AudiosLobby));
}

void SoundManager::PlayBGM(const AudioClip* audioClip) {
  // The start has to come before the fade-in: StartClip kills the tweens of its source and would
  // end a fade made earlier.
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
  // The value 1 gives entry 0. A value of 0 wraps round to the largest size_t, which at() rejects
  // with std::out_of_range like any other index past the end.
  PlayFxSound(soundData->ListAudioCollects.at(static_cast<size_t>(typeSound) - 1));
}

void SoundManager::PlaySoundGameplay(const AudioClip* audioClip, bool isLoop) {
  PlayGameplay(*gameplaySound, audioClip, isLoop);
}

void SoundManager::StopSoundGameplay() {
  ForgetLoopOf(*gameplaySound);
  // The volume may stay at 0, because StartClip sets it again for the next clip.
  gameplaySound->SetVolume(0);
  gameplaySound->Stop();
}

void SoundManager::PlaySoundGameplaySub1(const AudioClip* audioClip, bool isLoop) {
  PlayGameplay(*gameplaySoundSub1, audioClip, isLoop);
}

void SoundManager::PlaySoundGameplaySub2(const AudioClip* audioClip, bool isLoop) {
  PlayGameplay(*gameplaySoundSub2, audioClip, isLoop);
}

void SoundManager::PlaySoundGameplaySub3(const AudioClip* audioClip, bool isLoop) {
  PlayGameplay(*gameplaySoundSub3, audioClip, isLoop);
}

void SoundManager::StopSoundGameplaySub1() {
  // The note is cleared now and not when the fade ends. If play is held and released within that
  // half second, the fading loop is not started again.
  ForgetLoopOf(*gameplaySoundSub1);
  FadeOut(*gameplaySoundSub1, kChannelFadeSeconds);
}

void SoundManager::StopSoundGameplaySub2() {
  ForgetLoopOf(*gameplaySoundSub2);
  FadeOut(*gameplaySoundSub2, kChannelFadeSeconds);
}

void SoundManager::StopSoundGameplaySub3() {
  ForgetLoopOf(*gameplaySoundSub3);
  FadeOut(*gameplaySoundSub3, kChannelFadeSeconds);
}

// The position in this array is also the index into wantedLoops, so the order here must not change
// without the other. Sub2, for example, is entry 2 in both.
std::array<AudioSource*, 4> SoundManager::GameplayChannels() const {
  return {&*gameplaySound, &*gameplaySoundSub1, &*gameplaySoundSub2, &*gameplaySoundSub3};
}

// A request replaces whatever loop the channel was asked for, even if the new clip does not loop.
// While loops are held, a looping clip is only noted and the source is left alone, but a clip that
// plays once starts at once.
void SoundManager::PlayGameplay(AudioSource& source, const AudioClip* clip, bool isLoop) {
  ForgetLoopOf(source);
  if (isLoop) {
    const std::array channels = GameplayChannels();
    // For a source that is none of the four, find gives the end, index 4, and at() throws.
    wantedLoops.at(static_cast<size_t>(std::find(channels.begin(), channels.end(), &source) - channels.begin())) = clip;
    if (areLoopsHeld) return;
  }
  StartClip(source, clip, isLoop);
}

void SoundManager::ForgetLoopOf(const AudioSource& source) {
  const std::array channels = GameplayChannels();
  for (size_t channel = 0; channel < channels.size(); ++channel) {
    // The search goes on after a match, so if two fields shared one source, both notes would be
    // cleared.
    if (channels.at(channel) == &source) wantedLoops.at(channel) = nullptr;
  }
}

// A loop that is fading out is cut short too.
void SoundManager::HoldGameplayLoops() {
  // wantedLoops is left untouched here, since it is what the release starts from. Setting the flag
  // makes PlayGameplay note later loops without starting them.
  areLoopsHeld = true;
  for (AudioSource* channel : GameplayChannels()) {
    // Clips that play once are allowed to finish.
    if (!channel->IsLooping()) continue;
    Tweens::Kill(*channel);
    channel->Stop();
  }
}

void SoundManager::ReleaseGameplayLoops() {
  // Only the first release after a hold does anything. Without this check a second call would
  // throw every running loop back to its beginning.
  if (!std::exchange(areLoopsHeld, false)) return;
  const std::array channels = GameplayChannels();
  for (size_t channel = 0; channel < channels.size(); ++channel) {
    if (const AudioClip* loop = wantedLoops.at(channel)) StartClip(*channels.at(channel), loop, true);
  }
}

// This stops no source; it only clears the notes and the hold. A ReleaseGameplayLoops that follows
// returns at once.
void SoundManager::DropGameplayLoops() {
  wantedLoops = {};
  areLoopsHeld = false;
}

void SoundManager::PlaySoundFxGameplay(const AudioClip* clip) {
  // StopSoundGameplaySub3 fades this same source down to 0, and without the reset a later one-shot
  // would be silent.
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
