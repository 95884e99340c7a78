/*
 * Sets up the sound manager on a given object: the clips, read from a JSON file into a SoundData
 * component, and the audio sources that play them. SoundData sits on the same object as the
 * manager, which refers to it, while each channel gets a child object of its own. The clips are
 * all loaded during the call, so a missing entry comes to light here and not when the sound is
 * first needed.
 */
#include "content/scenes/Sounds.h"

#include "engine/assets/DataFile.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "game/core/SoundManager.h"

namespace Halcyra::Content {
namespace {

// The game indexes these two lists: by the kind of collectible, and by the length of a breath.
constexpr size_t kCollectibles = 2;
// These are minimum counts: a longer list is accepted, a shorter one is not. Six breath lengths
// mean that the indices 0 to 5 must exist.
constexpr size_t kBreathLengths = 6;

// Keys in the file are spelled like the fields they fill. A new clip needs its field, a line here
// and an entry in the file.
void LoadClips(const DataValue& data, SoundData& clips) {
  const auto one = [&data](std::string_view name) { return data[name].LoadSound(); };
  // Unless told otherwise a list needs one clip, so that a choice among its clips never faces an
  // empty list. The order of the file is kept, which matters for the lists that are indexed.
  const auto list = [&data](std::string_view name, size_t minCount = 1) {
    SoundData::Clips loaded;
    for (const DataValue& path : data[name].Items(minCount)) loaded.push_back(path.LoadSound());
    return loaded;
  };
  clips.AudioClickBtn = one("AudioClickBtn");
  clips.AudioClickBtnGameplay = one("AudioClickBtnGameplay");
  clips.AudioReward = one("AudioReward");
  clips.AudioSpinWheel = one("AudioSpinWheel");
  clips.AudioWin = one("AudioWin");
  clips.AudioLose = one("AudioLose");
  clips.AudiosLobby = list("AudiosLobby");
  clips.AudioBgs = list("AudioBgs");
  clips.ListAudioCollects = list("ListAudioCollects", kCollectibles);
  clips.AudioStartSuck = one("AudioStartSuck");
  clips.AudioSuckLoop = one("AudioSuckLoop");
  clips.AudioEndSuck = one("AudioEndSuck");
  clips.AudioFillUp = one("AudioFillUp");
  clips.ListAudioBlow = list("ListAudioBlow", kBreathLengths);
  clips.ListAudioCoughing = list("ListAudioCoughing");
  clips.AudioChargeStart = one("AudioChargeStart");
  clips.AudioChargeStop = one("AudioChargeStop");
  clips.AudioRacketIdle = one("AudioRacketIdle");
  clips.AudioRacketActive = one("AudioRacketActive");
  clips.ListAudioZap = list("ListAudioZap");
  clips.AudioFly = one("AudioFly");
  clips.AudioMosquito = one("AudioMosquito");
  clips.AudioBullDrop = one("AudioBullDrop");
  clips.AudioStartSaber = one("AudioStartSaber");
  clips.AudioSaberLoop = one("AudioSaberLoop");
  clips.AudioEndSaber = one("AudioEndSaber");
  clips.AudioSaberCharge = one("AudioSaberCharge");
  clips.ListAudioSwing = list("ListAudioSwing");
  clips.ListAudioHit = list("ListAudioHit");
}

}  // namespace

void BuildSoundManager(SceneObject& root) {
  auto& manager = root.Add<SoundManager>();
  manager.soundData = root.Add<SoundData>();
  // The file is a temporary that lives until the end of this statement, long enough for LoadClips
  // to read everything from its root.
  LoadClips(DataFile::Load("data/sounds.json").Root(), *manager.soundData);

  // Separate sources let the music, the effects and several gameplay sounds play at the same time
  // without cutting one another off.
  const auto channel = [&root](std::string name) -> AudioSource& {
    return root.AddChild(std::move(name)).Add<AudioSource>();
  };
  manager.audioMixer = &Mixer::Current();
  manager.bgMusic = channel("bgMusic");
  manager.fxSound = channel("fxSound");
  manager.gameplaySound = channel("gameplaySound");
  manager.gameplaySoundSub1 = channel("gameplaySoundSub1");
  manager.gameplaySoundSub2 = channel("gameplaySoundSub2");
  manager.gameplaySoundSub3 = channel("gameplaySoundSub3");
}

}  // namespace Halcyra::Content
