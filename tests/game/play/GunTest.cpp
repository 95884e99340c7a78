#include "engine/scene/World.h"
#include "engine/tween/Tweener.h"
#include "game/foundation/PrefabStorage.h"
#include "game/play/gun/BulletShell.h"
#include "game/play/gun/Gun.h"
#include "game/screens/UiController.h"
#include "support/GameTest.h"

namespace Halcyra {
namespace {

class GunTest : public GameTest {
 protected:
  void StartPlaying(TypeEquipment item) {
    LaunchToLobby();
    screen = &dynamic_cast<UIGameplayGun&>(*UI::Hub().PlayScreenOf(item));
    screen->StartGame();
    player.Step();
  }

  // Refills the magazine as it goes.
  void HoldFire(int seconds) {
    Play("press mobileInput");
    for (int half = 0; half < 2 * seconds; ++half) {
      screen->CurrentGun()->ReloadBulletDone();
      player.Wait(0.5f);
    }
    Play("release");
  }

  UIGameplayGun* screen = nullptr;
};

class SustainedFireTest : public GunTest, public testing::WithParamInterface<TypeEquipment> {};

TEST_P(SustainedFireTest, MakesNoObjectsOnceThePoolsAreWarm) {
  StartPlaying(GetParam());
  HoldFire(5);
  player.Wait(4);
  const size_t warm = Object::LiveCount();
  HoldFire(10);
  player.Wait(4);
  EXPECT_GT(player.transcript.Count("sound * once shot_*"), 50u);
  EXPECT_EQ(Object::LiveCount(), warm);
}

INSTANTIATE_TEST_SUITE_P(BothGuns, SustainedFireTest, testing::Values(TypeEquipment::GUN, TypeEquipment::SPECIAL_GUN),
                         [](const auto& test) { return ToString(test.param); });

TEST_F(GunTest, AShellTumblesAwayAndReturnsAfterThreeSecondsOfGameTime) {
  StartPlaying(TypeEquipment::GUN);
  player.Wait(2);
  const size_t tweensAtRest = GameWorld().Facility<Tweener>().Count();
  Play("tap mobileInput");
  const Handle<BulletShell> shell = GameWorld().FindAll<BulletShell>().at(0);
  const Vec3 start = shell->Owner().Position();

  player.Wait(0.5f);
  const Vec3 way = shell->Owner().Position() - start;
  EXPECT_TRUE(way.x > 0 && way.y < 0 && way.z < 0);
  EXPECT_EQ(GameWorld().Facility<Tweener>().Count(), tweensAtRest + 1);

  player.Wait(2.4f);
  EXPECT_TRUE(shell->IsRunning());
  player.Wait(0.2f);
  EXPECT_FALSE(shell->IsRunning());
  EXPECT_EQ(GameWorld().Facility<Tweener>().Count(), tweensAtRest);
}

TEST_F(GunTest, AShellReturnsThreeSecondsAfterItsThrowWhateverBecomesOfItsHolder) {
  StartPlaying(TypeEquipment::GUN);
  Play("tap mobileInput");
  Handle<BulletShell> shell = GameWorld().FindAll<BulletShell>().at(0);
  player.Wait(1);
  screen->UpdateNewSkin(1);
  player.Wait(1.9f);
  EXPECT_TRUE(shell->IsRunning());
  player.Wait(0.15f);
  EXPECT_FALSE(shell->IsRunning());

  // Leaving play hides the holder with the shells in it. They go back all the same, and are not heard from the shop.
  Play("press mobileInput \n wait 0.3 \n release");
  shell = GameWorld().FindAll<BulletShell>().at(0);
  screen->EndGame();
  Play("mark \n wait 3.1 \n expect lines 0 sound * once shell_drop");
  EXPECT_EQ(shell->Owner().Parent(), &PrefabStorage::Instance()->Owner());

  // Back in play, none lands from the last game, and a shell from the pool spins with one tween only.
  screen->StartGame();
  player.Step();
  EXPECT_TRUE(GameWorld().FindAll<BulletShell>().empty());
  const size_t tweensAtRest = GameWorld().Facility<Tweener>().Count();
  Play("tap mobileInput");
  EXPECT_EQ(GameWorld().Facility<Tweener>().Count(), tweensAtRest + 1);
  player.Wait(3.05f);
  EXPECT_TRUE(GameWorld().FindAll<BulletShell>().empty());
}

// Straight back into play, before the shells thrown at the exit would have landed.
TEST_F(GunTest, AShellThatOutlivesItsPlayEndsUnheard) {
  Play("include " HALCYRA_JOURNEYS "/steps/gun.drive");
  Play(R"(press UiGameplayGun/mobileInput
          wait 0.3
          release
          mark
          tap UiGameplayGun/btnBack
          within 2 touchable ShopGun/Item_0/USE
          tap ShopGun/Item_0/USE
          within 2 touchable UiGameplayGun/mobileInput
          wait 3
          expect lines 0 sound * once shell_drop)");
}

// The empty dialog's Reload is the plain reload that would come in between.
TEST_F(GunTest, APlainReloadNeverTakesBackABoostOnItsWay) {
  StartPlaying(TypeEquipment::GUN);
  Gun& gun = *screen->CurrentGun();
  gun.ReloadBullet(true);
  player.Wait(0.5f);
  EXPECT_TRUE(gun.IsReloading());
  gun.ReloadBullet(false);
  player.Wait(2);
  EXPECT_FALSE(gun.IsReloading());
  EXPECT_EQ(gun.CurrentBullet(), 3 * gun.bulletMax);

  gun.ReloadBullet(false);
  player.Wait(2);
  EXPECT_EQ(gun.CurrentBullet(), gun.bulletMax);
}

}  // namespace
}  // namespace Halcyra
