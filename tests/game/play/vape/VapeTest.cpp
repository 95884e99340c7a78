/*
 * Checks how the vape screen spreads the juice colour over liquid, icons and smoke, how a swap
 * ends a refill, and how the length of a breath picks its clip and smoke. The helpers ask for the
 * held vape anew at each call, because the tests swap its parts in between.
 */
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/core/PlayerDataManager.h"
#include "game/play/vape/Box.h"
#include "game/play/vape/Tank.h"
#include "support/VapePlayTest.h"

namespace Halcyra {
namespace {

class VapeTest : public VapePlayTest {
 protected:
  // The liquid takes the colour with an alpha of its own, given here on a scale of 255, while the
  // tank's icon and the button take the colour unchanged.
  static void ExpectJuice(Color color, float alphaOf255) {
    const Tank& tank = *HeldVape().currentTank;
    EXPECT_EQ(tank.juiceRenderer->OwnMaterial().GetColor("_BaseColor"), WithAlpha(color, alphaOf255 / 255));
    EXPECT_EQ(tank.imgJuice->color, color);
    EXPECT_EQ(HeldVape().currentBox->imgBtnFireCoat->color, color);
  }

  static void ExpectSmoke(Color color) {
    const UIGameplayVape& screen = VapeScreen();
    for (size_t index = 0; index < screen.allSmokeParticle.size(); ++index) {
      const ParticleSettings& smoke = screen.allSmokeParticle[index]->settings;
      // The saved alphas run parallel to the particle list, so both are read by the same index.
      // The start colour gets 0.6 of the saved alpha, and the colour keys carry no alpha at all.
      EXPECT_EQ(smoke.startColor, WithAlpha(color, screen.saveAlphaSmoke[index] * 0.6f));
      for (const auto& key : smoke.colorOverLifetime.colorKeys) EXPECT_EQ(key.color, Vec3(color));
    }
  }

  static bool AnyEmits(const std::vector<Handle<ParticleEmitter>>& smokes) {
    return std::any_of(smokes.begin(), smokes.end(), [](const auto& smoke) { return smoke->IsEmitting(); });
  }
};

TEST_F(VapeTest, TheJuiceColoursEverythingAndOutlastsSwapsButNotPlay) {
  ExpectJuice(Rgb(0xFFDF7F), 63);
  ExpectSmoke(kWhite);

  const Color juice = PlayerDataManager::Instance()->DataTextureSkin.vapeJuiceColor.at(4);
  VapeScreen().UpdateNewJuice(1);
  VapeScreen().UpdateNewJuice(4);
  VapeScreen().UpdateNewSkin(3);
  VapeScreen().UpdateNewTank(2);
  Play("wait 0.1");
  ExpectJuice(juice, 79);
  ExpectSmoke(juice);
  // The counts are taken after several swaps, so a replaced part left behind would show up as an
  // extra child.
  Play("expect state UiGameplayVape/container children 2 \n expect state UiGameplayVape/TipMount children 2");

  // Ending the game turns the smoke white, and the swaps that follow, juice 1 included, must leave
  // it so.
  VapeScreen().EndGame();
  ExpectSmoke(kWhite);
  VapeScreen().UpdateNewSkin(1);
  VapeScreen().UpdateNewTank(1);
  VapeScreen().UpdateNewJuice(1);
  ExpectSmoke(kWhite);
}

TEST_F(VapeTest, ASwapEndsARefillAndItsBoost) {
  HeldVape().FillUpJuice(true);
  Play("wait 0.2");
  VapeScreen().UpdateNewSkin(1);
  EXPECT_FALSE(HeldVape().IsFillingUp());
  // A refill that had outlived the swap would have a whole second to move the amount away from
  // 500.
  Play("wait 1");
  EXPECT_EQ(HeldVape().CurrentJuice(), 500);
}

TEST_F(VapeTest, TheLengthOfTheBreathPicksItsSoundAndSmoke) {
  struct Case {
    float lungSpeedDown;  // A draw of one second always takes in 50.
    const char* clip;
    bool isLong;
  };
  UIGameplayVape& screen = VapeScreen();
  // The 50 taken in, divided by the speed, gives the seconds of breath: 0.5, 1.25, 1.67, 2.27 and
  // 3.33. Only the first counts as short.
  for (const Case& breath : {Case{100, "blow_1", false},
                             {40, "blow_2", true},
                             {30, "blow_3", true},
                             {22, "blow_4", true},
                             {15, "blow_5", true}}) {
    screen.lungSpeedDown = breath.lungSpeedDown;
    Play("press UiGameplayVape/mobileInput \n wait 1 \n release \n expect next sound gameplaySoundSub1 play " +
         std::string(breath.clip));
    // Exactly one of the two smoke sets may emit, so the second check is the reverse of the first.
    EXPECT_EQ(AnyEmits(screen.listSmokeMax), breath.isLong) << breath.clip;
    EXPECT_NE(AnyEmits(screen.listSmokeNormal), breath.isLong) << breath.clip;
    // Four seconds outlast the longest breath of 3.33, so the next case starts with empty lungs.
    Play("wait 4");
  }
}

}  // namespace
}  // namespace Halcyra
