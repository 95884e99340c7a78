/*
 * Checks two duties of the game manager in a launched game: setting the scene lights for a preset,
 * and holding interstitials back for a capping time after launch.
 */
#include "engine/render/Light.h"
#include "game/core/GameManager.h"
#include "game/foundation/HalcyraExtensions.h"
#include "support/GameTest.h"

namespace Halcyra {
namespace {

using GameManagerTest = GameTest;

TEST_F(GameManagerTest, EachLightPresetUndoesTheOneBefore) {
  struct Case {
    LightPreset preset;
    float yaw;
    bool isFillOn;
    float fill;
  };
  LaunchToLobby();
  GameManager& manager = *GameManager::Instance();
  EXPECT_FALSE(manager.PointLight->IsActiveSelf());
  // The order matters: Saber has to switch off the fill light that Gun switched on, and the last
  // preset has to switch it on again and raise it from 0.25 to 0.5.
  for (const Case& step : {Case{LightPreset::Gun, 50, true, 0.25f}, Case{LightPreset::Saber, 75, false, 0.25f},
                           Case{LightPreset::RacketAndVape, 75, true, 0.5f}}) {
    manager.SetLight(step.preset);
    EXPECT_TRUE(HalcyraExtensions::Approximately(manager.Light1->Rotation(), FromEuler({-10.5f, step.yaw, 0})));
    EXPECT_EQ(manager.DirectLight2->IsRunning(), step.isFillOn);
    EXPECT_EQ(manager.DirectLight2->intensity, step.fill);
  }
}

class CappingTime : public GameTest, public testing::WithParamInterface<const char*> {};

// What no time can be counts as the default, not as no capping at all.
TEST_P(CappingTime, OfZeroOrLessIsTheDefault) {
  // The remote value must be set before the launch. The last parameter is the lowest 32-bit int,
  // which would overflow if it were negated.
  Play(std::string("remote config_capping_time_inter_ads ") + GetParam());
  LaunchToLobby();
  EXPECT_TRUE(GameManager::Instance()->IsCapping());
  Play("clock 30");
  EXPECT_FALSE(GameManager::Instance()->IsCapping());
}

INSTANTIATE_TEST_SUITE_P(GameManagerTest, CappingTime, testing::Values("-30", "0", "-2147483648"));

}  // namespace
}  // namespace Halcyra
