#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Material.h"
#include "engine/ui/Slider.h"
#include "game/core/PlayerDataManager.h"
#include "game/play/saber/Saber.h"
#include "game/play/saber/UIGameplaySaber.h"
#include "support/GameTest.h"

namespace Halcyra {
namespace {

class SaberTest : public GameTest {
 protected:
  void SetUp() override { Play("include " HALCYRA_JOURNEYS "/steps/saber.drive"); }

  static UIGameplaySaber& SaberScreen() { return Get<UIGameplaySaber>("UiGameplaySaber"); }
  static Saber& Held() { return *SaberScreen().CurrentSaber(); }

  static void ExpectColor(Color color) {
    const auto expectEmission = [color](const std::vector<Material*>& materials, float intensity) {
      for (const Material* material : materials) {
        EXPECT_LT(glm::distance(material->GetColor("_EmissionColor"), color * std::pow(2.0f, intensity)), 0.01f);
      }
    };
    expectEmission(Held().glowMaterial, Held().intensityGlow);
    expectEmission(Held().saberGlowMaterial, Held().intensitySaber);
    for (const auto& effect : Held().effectColor) EXPECT_LT(glm::distance(effect->settings.startColor, color), 0.01f);
  }

  static size_t Particles() {
    size_t count = 0;
    for (const auto& effect : Held().effectColor) count += effect->ParticleCount();
    return count;
  }
};

TEST_F(SaberTest, TheHueRecoloursEverySaberUntilItsNextCopy) {
  const size_t skins = PlayerDataManager::Instance()->DataTextureSkin.saberPrefab.size();
  for (int skin = 0; skin < static_cast<int>(skins); ++skin) {
    SCOPED_TRACE(skin);
    SaberScreen().UpdateNewSkin(skin);
    SaberScreen().sliderColor->SetValue(0);
    Play("tap UiGameplaySaber/btnColor \n wait 0.5 \n tap UiGameplaySaber/sliderColor \n tap UiGameplaySaber/btnColor");
    ExpectColor({0, 1, 1, 1});

    SaberScreen().UpdateNewSkin(skin);
    ExpectColor(Held().saberColor);
    EXPECT_NEAR(SaberScreen().sliderColor->Value(), 0.5f, 0.005f);
  }
}

TEST_F(SaberTest, EffectsEndWithTheReleaseAndStayOffInRotateMode) {
  Play("press UiGameplaySaber/mobileInput \n wait 0.5");
  EXPECT_GT(Particles(), 0u);
  Play("release");
  EXPECT_EQ(Particles(), 0u);
  Play("tap UiGameplaySaber/btnRotate \n wait 0.5");
  EXPECT_EQ(Particles(), 0u);
}

// The settings open within a swing's flicker. It leaves the torch dark under them, and the lit saber's torch comes
// back with play.
TEST_F(SaberTest, ASwingsFlickerLightsNothingUnderTheSettings) {
  Play(R"(tap UiGameplaySaber/btnColor
          wait 0.5
          shake 3 0.05
          tap UiGameplaySaber/btnSetting
          mark
          wait 1
          expect visible uISetting
          expect lines 0 torch on
          tap uISetting/btnExit
          wait 0.1
          expect line torch on)");
}

// The notice stands between the colour button and the interstitial that it asks for.
TEST_F(SaberTest, TheColourPanelBurnsNothingBehindTheAdBreakNotice) {
  Play("clock 10000 \n tap UiGameplaySaber/btnColor \n expect visible PopupAdNotiBreak \n wait 1.5");
  EXPECT_EQ(SaberScreen().CurrentEnergy(), SaberScreen().energyMax);
  Play("within 1 line ad interstitial show inter_long_gameplay \n ad close \n wait 0.5");
  EXPECT_LT(SaberScreen().CurrentEnergy(), SaberScreen().energyMax);
}

// The panel and a finger keep the one saber lit, which drains at its one rate.
TEST_F(SaberTest, TheColourPanelAndAFingerDrainAsOne) {
  constexpr float kSeconds = 1;
  Play("tap UiGameplaySaber/btnColor \n wait 0.5 \n press UiGameplaySaber/mobileInput");
  const float before = SaberScreen().CurrentEnergy();
  player.Wait(kSeconds);
  EXPECT_NEAR(before - SaberScreen().CurrentEnergy(), SaberScreen().energySpeed * kSeconds, 0.5f);
}

// A recharge keeps the finger from lighting the saber, but the finger is still what the panel gives way to.
TEST_F(SaberTest, AFingerDownDuringARechargeEndsWhatTheColourPanelBurns) {
  Play(R"(tap UiGameplaySaber/btnColor
          wait 1
          tap UiGameplaySaber/btnBoostEnergy
          ad finish
          press UiGameplaySaber/mobileInput
          wait 1.5)");
  EXPECT_EQ(SaberScreen().CurrentEnergy(), 2 * SaberScreen().energyMax);
  Play("release \n wait 0.5");
  EXPECT_EQ(SaberScreen().CurrentEnergy(), 2 * SaberScreen().energyMax);
}

}  // namespace
}  // namespace Halcyra
