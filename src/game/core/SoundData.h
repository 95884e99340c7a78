/*
 * Holds pointers to the clips that SoundManager plays: single clips, which start null, and lists,
 * which start empty. SoundManager picks at random from the lists for music, zaps, swings and hits,
 * and finds a collectible's clip by its position in the list.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Halcyra {

// A declaration is enough, as the catalogue keeps only raw pointers and so owns no clip.
class AudioClip;

// The catalogue of clips. A gun's own shot and reload are in its template.
class SoundData final : public Component {
 public:
  using Clips = std::vector<const AudioClip*>;

  const AudioClip* AudioClickBtn = nullptr;
  const AudioClip* AudioClickBtnGameplay = nullptr;
  const AudioClip* AudioReward = nullptr;
  const AudioClip* AudioSpinWheel = nullptr;
  const AudioClip* AudioWin = nullptr;
  const AudioClip* AudioLose = nullptr;
  Clips AudiosLobby;
  Clips AudioBgs;
  // The clip of TypeSoundIngame v is entry v - 1.
  Clips ListAudioCollects;

  const AudioClip* AudioStartSuck = nullptr;
  const AudioClip* AudioSuckLoop = nullptr;
  const AudioClip* AudioEndSuck = nullptr;
  // SoundManager::PlaySoundCharge plays this one for VAPE, where ELECTRIC_RACKET gets
  // AudioChargeStart and LIGHT_SABER gets AudioSaberCharge.
  const AudioClip* AudioFillUp = nullptr;
  Clips ListAudioBlow;
  Clips ListAudioCoughing;

  const AudioClip* AudioChargeStart = nullptr;
  const AudioClip* AudioChargeStop = nullptr;
  const AudioClip* AudioRacketIdle = nullptr;
  const AudioClip* AudioRacketActive = nullptr;
  Clips ListAudioZap;
  const AudioClip* AudioFly = nullptr;
  const AudioClip* AudioMosquito = nullptr;

  const AudioClip* AudioBullDrop = nullptr;

  const AudioClip* AudioStartSaber = nullptr;
  const AudioClip* AudioSaberLoop = nullptr;
  const AudioClip* AudioEndSaber = nullptr;
  const AudioClip* AudioSaberCharge = nullptr;
  Clips ListAudioSwing;
  Clips ListAudioHit;
};

}  // namespace Halcyra
