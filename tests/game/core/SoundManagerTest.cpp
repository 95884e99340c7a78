/*
 * Runs the sound manager in a launched game and checks fades, channel reuse, the saved sound
 * switches and the refusal of values without a sound. Calls go straight to the manager, Play
 * scripts let game time pass or tap the interface, and the tests then read the sources or the
 * logged sound lines.
 */
#include "engine/audio/AudioSource.h"
#include "game/core/SoundManager.h"
#include "support/GameTest.h"

namespace Halcyra {
namespace {

using GameSound = SoundManager::GameSound;

class SoundManagerTest : public GameTest {
 protected:
  static SoundManager& Sounds() { return *SoundManager::Instance(); }
  static bool IsHeard(const Handle<AudioSource>& source) { return !source->IsMuted() && source->Volume() > 0; }
};

TEST_F(SoundManagerTest, MusicFadesOutBeforeItStopsUnlessItIsStartedAgain) {
  LaunchToLobby();
  Sounds().StopSound(GameSound::Lobby);
  Play("wait 0.5");
  // A stop fades over about a second. Halfway through, the volume is near 0.25, not the 0.5 of a
  // straight line, so the fade falls faster at its start.
  EXPECT_NEAR(Sounds().bgMusic->Volume(), 0.25f, 0.03f);

  Sounds().PlayFxSound(GameSound::Lobby);
  EXPECT_EQ(Sounds().bgMusic->Volume(), 0);
  // Two seconds outlast the cancelled fade, so a stop still pending from it would show up here.
  Play("wait 2 \n expect lines 0 sound bgMusic stop");
  EXPECT_EQ(Sounds().bgMusic->Volume(), 1);

  Sounds().StopSound(GameSound::BGM);
  Play("wait 0.95 \n expect lines 0 sound bgMusic stop \n within 0.1 line sound bgMusic stop");
}

TEST_F(SoundManagerTest, ANewClipCancelsItsChannelsFade) {
  LaunchToLobby();
  const AudioClip* buzz = Sounds().soundData->AudioFly;
  Sounds().PlaySoundGameplaySub1(buzz, true);
  Sounds().PlaySoundGameplaySub2(buzz, true);
  Sounds().StopSoundGameplaySub1();
  Sounds().StopSoundGameplaySub2();
  Play("wait 0.3");
  Sounds().PlaySoundGameplaySub1(buzz, true);
  Play("wait 0.3");
  EXPECT_TRUE(Sounds().gameplaySoundSub1->IsLooping());
  EXPECT_EQ(Sounds().gameplaySoundSub1->Volume(), 1);
  // Both fades began together. The second channel got no new clip and is the control: after 0.6
  // seconds its loop is over, which shows that the first one's fade would have ended too.
  EXPECT_FALSE(Sounds().gameplaySoundSub2->IsLooping());
}

TEST_F(SoundManagerTest, SavedSwitchesSilenceMusicAndInterfaceButNotTheItem) {
  Play("pref SoundSetting 0 \n pref MusicSetting 0");
  LaunchToLobby();
  EXPECT_FALSE(IsHeard(Sounds().bgMusic));
  EXPECT_FALSE(IsHeard(Sounds().fxSound));
  EXPECT_TRUE(IsHeard(Sounds().gameplaySoundSub3));

  Play("tap UiMainLobby/btnSetting \n wait 0.3 \n tap uISetting/btnMusic");
  EXPECT_TRUE(IsHeard(Sounds().bgMusic));
  EXPECT_FALSE(IsHeard(Sounds().fxSound));
  Play("tap uISetting/btnSound");
  EXPECT_TRUE(IsHeard(Sounds().fxSound));
}

TEST_F(SoundManagerTest, ValuesWithoutASoundPlayNothing) {
  LaunchToLobby();
  Sounds().PlayFxSound(LevelResult::Win);
  Sounds().PlaySoundCharge(TypeEquipment::GUN);
  EXPECT_THROW(Sounds().PlayFxSound(LevelResult::NotDecided), std::out_of_range);
  EXPECT_THROW(Sounds().PlayFxSound(TypeSoundIngame::NONE), std::out_of_range);
  EXPECT_THROW(Sounds().PlayFxSound(static_cast<GameSound>(3)), std::out_of_range);
  EXPECT_THROW(Sounds().StopSound(static_cast<GameSound>(3)), std::out_of_range);
  EXPECT_THROW(Sounds().PlayFxSound(TypeItem::Key), std::invalid_argument);
  EXPECT_THROW(Sounds().StopSound(TypeItem::Key), std::invalid_argument);
  EXPECT_THROW(Sounds().PlayFxSound(GameSound::Spin, *Sounds().fxSound), std::invalid_argument);
  Play("expect lines 0 sound *");
}

}  // namespace
}  // namespace Halcyra
