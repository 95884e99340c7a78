/*
 * Renders sound from the mixer into memory and judges it by numbers: the peak for loudness, the
 * sharpest bend for clicks, and a peak of zero for silence. Listen moves the mixer on, so each
 * call hears what follows the one before, and a test has to let old sounds end before it measures
 * new ones. The limiter is also tested alone, on a tone made here.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "support/EngineTest.h"

namespace Halcyra {
namespace {

using Samples = std::span<const float>;

float Peak(Samples samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// A click is a sample that breaks out of the line which the two before it were following.
float SharpestBend(Samples samples) {
  // The sum is 0 on a straight line: 0.1, 0.2, 0.3 give 0, while 0.1, 0.2, 0.9 give 0.6.
  float bend = 0;
  for (size_t i = 2; i < samples.size(); ++i)
    bend = std::max(bend, std::abs(samples[i] - 2 * samples[i - 1] + samples[i - 2]));
  return bend;
}

// Rounded, because a product that falls a hair short of a whole frame would otherwise lose it.
size_t FramesIn(float seconds) {
  return static_cast<size_t>(std::lround(static_cast<double>(seconds) * kAudioSampleRate));
}

class MixerTest : public EngineTest {
 protected:
  static const AudioClip* Clip(const std::string& name) { return Assets::Current().GetSound(name + ".ogg"); }

  // The left channel of what comes next.
  static std::vector<float> Listen(float seconds) {
    // The channels are interleaved, so the buffer needs a sample per channel for each frame.
    std::vector<float> stereo(FramesIn(seconds) * kAudioChannels);
    Mixer::Current().Render(stereo);
    std::vector<float> left;
    for (size_t i = 0; i < stereo.size(); i += kAudioChannels) left.push_back(stereo[i]);
    return left;
  }

  // The first 0.03 s may still hold the tail of a sound that was stopped; after that the samples
  // must be exactly 0. The call uses up 0.13 s of whatever is playing.
  static bool FallsSilent() {
    Listen(0.03f);
    return Peak(Listen(0.1f)) == 0;
  }

  void Loop(const std::string& name) {
    source.clip = Clip(name);
    source.loop = true;
    source.Play();
  }

  AudioSource& source = MakeRoot().Add<AudioSource>();
};

TEST_F(MixerTest, FiveSecondsOfAutomaticFireDoNotClip) {
  constexpr int kShotsPerSecond = 30;
  Loop("music/play_0");
  // No real gun fires the heavy shots this fast; together they are far over full scale.
  for (const std::string gun : {"smg", "machine_gun", "shotgun", "sniper", "vortex"}) {
    float peak = 0;
    for (int shot = 0; shot < 5 * kShotsPerSecond; ++shot) {
      source.PlayOnce(Clip("sounds/shot_" + gun));
      source.PlayOnce(Clip("sounds/shell_drop"));
      // Listening for only a thirtieth of a second lets each shot sound on under the ones that
      // follow.
      peak = std::max(peak, Peak(Listen(1.0f / kShotsPerSecond)));
    }
    EXPECT_LE(peak, Limiter::kCeiling + 1e-6f) << gun;
    // A mixer that kept under the ceiling by turning nearly everything off would fail here.
    EXPECT_GT(peak, 0.5f) << gun;
  }
}

TEST(LimiterTest, TurnsALoudToneDownWithoutFlatteningItAndThenRecovers) {
  Limiter limiter;
  // Kept outside the lambda, so that the tone runs on from one call of play to the next.
  size_t frame = 0;
  const auto play = [&](float amplitude, int blocks) {
    std::vector<float> heard;
    for (AudioBlock block; blocks > 0; --blocks) {
      for (size_t i = 0; i < block.size(); i += kAudioChannels) {
        // 12566 steps of 0.05 come to 628.3, close to 100 full turns, so the count starts again
        // near the beginning of a turn and stays small enough for a float.
        block[i] = block[i + 1] = amplitude * std::sin(0.05f * static_cast<float>(frame++ % 12566));
      }
      block = limiter.Process(block);
      for (size_t i = 0; i < block.size(); i += kAudioChannels) heard.push_back(block[i]);
    }
    return heard;
  };

  // Measured from the very first block, so a limiter that needs time to react would be caught.
  EXPECT_LE(Peak(play(4, 10)), Limiter::kCeiling + 1e-6f);
  // A sine of that pitch and height bends by 0.0024; with its tops cut off it would bend by 0.19.
  EXPECT_LT(SharpestBend(play(4, 50)), 0.004f);
  // Not measured, as this is the time the limiter has to come back to full volume after the loud
  // tone.
  play(0.5f, 400);
  EXPECT_NEAR(Peak(play(0.5f, 10)), 0.5f, 0.005f);
}

TEST_F(MixerTest, TheLoopsJoinWithoutAClickOrAGap) {
  constexpr size_t kNearJoin = 4;
  constexpr size_t kAroundJoin = 2400;
  for (const std::string name : {"sounds/suck_loop", "sounds/saber_loop", "sounds/racket_idle", "sounds/racket_active",
                                 "sounds/fly", "sounds/mosquito", "music/lobby_0", "music/lobby_1", "music/play_0"}) {
    SCOPED_TRACE(name);
    Loop(name);
    const std::vector<float> all = Listen(source.clip->Length() + 0.5f);
    const Samples heard(all);
    // Output may begin with some silence, so the join is counted from the first sample that is not
    // 0.
    const auto start =
        static_cast<size_t>(std::find_if(all.begin(), all.end(), [](float s) { return s != 0; }) - all.begin());
    const size_t length = FramesIn(source.clip->Length());
    const size_t join = start + length;

    // The roughest bend on either side of the join, leaving out the 4 samples next to it. A clip
    // that is rough throughout is thus measured against itself and not against a fixed limit.
    const float usualBend = std::max(SharpestBend(heard.subspan(join - kAroundJoin, kAroundJoin - kNearJoin)),
                                     SharpestBend(heard.subspan(join + kNearJoin, kAroundJoin)));
    EXPECT_LE(SharpestBend(heard.subspan(join - kNearJoin, 2 * kNearJoin)), usualBend);
    // The second time round comes exactly one length after the first.
    for (size_t i = start + kAroundJoin; i < start + 2 * kAroundJoin; ++i)
      ASSERT_NEAR(heard[i + length], heard[i], 1e-3f);

    source.Stop();
    // The next clip would otherwise start over the tail of this one, and its first sample would be
    // found too early.
    EXPECT_TRUE(FallsSilent());
  }
}

TEST_F(MixerTest, OneShotsOverlapWhilePlayRestartsItsClip) {
  // Low enough that two at once stay well below full scale, where the limiter would spoil the
  // exact doubling below.
  source.SetVolume(0.25f);
  source.clip = Clip("sounds/reward");
  // Listens a little past the end of the clip, so that nothing is left over for the next
  // measurement.
  const auto peakOf = [&](auto start) {
    start();
    return Peak(Listen(source.clip->Length() + 0.1f));
  };
  const float single = peakOf([&] { source.Play(); });
  ASSERT_GT(single, 0);
  EXPECT_FLOAT_EQ(peakOf([&] { source.Play(), source.Play(); }), single);
  EXPECT_FLOAT_EQ(peakOf([&] { source.PlayOnce(source.clip), source.PlayOnce(source.clip); }), 2 * single);
  // Halving the volume after the start must reach a one-shot that is already playing.
  EXPECT_FLOAT_EQ(peakOf([&] { source.PlayOnce(source.clip), source.SetVolume(0.125f); }), single / 2);
  EXPECT_EQ(peakOf([&] { source.PlayOnce(source.clip), source.SetMuted(true); }), 0);
}

TEST_F(MixerTest, AFloodOfOneShotsDoesNotCostALoopItsVoice) {
  Loop("sounds/saber_loop");
  for (size_t shot = 0; shot < 3 * Mixer::kMaxPlayingVoices; ++shot) source.PlayOnce(Clip("sounds/click"));
  // By now the clicks have run out, so only the loop can still be heard.
  Listen(Clip("sounds/click")->Length());
  EXPECT_FALSE(FallsSilent());
}

TEST_F(MixerTest, OneSoundOverTheCapEndsTheOldestOneShot) {
  // Quiet enough that the whole cap together stays under the limiter's ceiling, which would hide a voice too many.
  source.SetVolume(0.5f / Mixer::kMaxPlayingVoices);
  const AudioClip* clip = Clip("sounds/saber_loop");
  const auto peakOf = [&](size_t shots) {
    for (size_t shot = 0; shot < shots; ++shot) source.PlayOnce(clip);
    const float peak = Peak(Listen(0.2f));
    source.Stop();
    EXPECT_TRUE(FallsSilent());
    return peak;
  };
  const float single = peakOf(1);
  ASSERT_GT(single, 0);
  // Copies of one clip that start together add up, so the ratio of the peaks counts the voices:
  // one more than the cap was asked for, and only the cap is heard.
  EXPECT_NEAR(peakOf(Mixer::kMaxPlayingVoices + 1) / single, Mixer::kMaxPlayingVoices, 1e-3f);
}

TEST_F(MixerTest, ASourceIsSilentInTheBackgroundAndOnceDisabled) {
  Loop("sounds/saber_loop");
  EXPECT_FALSE(FallsSilent());
  // The source is never stopped in this test, so the silence comes from the background here and
  // from the inactive owner further down.
  engine.SetInBackground(true);
  EXPECT_TRUE(FallsSilent());
  engine.SetInBackground(false);
  Step();
  EXPECT_FALSE(FallsSilent());
  source.Owner().SetActive(false);
  EXPECT_TRUE(FallsSilent());
}

TEST_F(MixerTest, ADamagedFileIsRefusedByName) {
  host.assets.patches["sounds/click.ogg"] = host.assets.Read("sounds/click.ogg")->substr(0, 100);
  EXPECT_THAT([] { Clip("sounds/click"); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("click")));
}

}  // namespace
}  // namespace Halcyra
