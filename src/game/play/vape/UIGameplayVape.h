// The vape's play screen. Holding draws and fills the lungs, letting go breathes out, and holding on with full lungs
// ends in a cough.
#pragma once

#include <vector>

#include "game/play/UIGameplayItem.h"

namespace Halcyra {

class ParticleEmitter;
class Vape;

class UIGameplayVape final : public UIGameplayItem {
 public:
  // Shows the room that is left in the lungs.
  Handle<Image> imgLung;
  // Lit while full lungs are held, and put out as the breath begins.
  Handle<SceneObject> FxGlowLung;
  // Blow picks one emitter at random: from this list for a breath of more than 1 second, and from
  // listSmokeNormal for a shorter one that still has a sound.
  std::vector<Handle<ParticleEmitter>> listSmokeMax;
  std::vector<Handle<ParticleEmitter>> listSmokeNormal;
  Handle<ParticleEmitter> smokeCough;
  // Every emitter that takes the juice's colour, and the alpha of each before any tint.
  std::vector<Handle<ParticleEmitter>> allSmokeParticle;
  // Filled by GetSaveSmokeAlpha in the order of allSmokeParticle, and must keep that order.
  std::vector<float> saveAlphaSmoke;
  Handle<Button> btnTank;
  Handle<Button> btnJuice;
  Handle<ShopGameplay> shopTank;
  Handle<ShopGameplay> shopJuice;
  // In the units that the two speeds count per second. These defaults fill the lungs in 2.4
  // seconds and empty them in 2. The capacity and lungSpeedDown are both divisors, so neither may
  // be zero.
  float lungMax = 120;
  float lungSpeedUp = 50;
  float lungSpeedDown = 60;
  // Seconds that full lungs can be held before the draw is ended by force.
  float maxTimeOverLung = 1.15f;

  UIGameplayVape();

  Handle<Vape> CurrentVape() const { return currentVape; }
  float CurrentLung() const { return lungCurrent; }
  bool IsShopTankOpen() const;
  bool IsShopJuiceOpen() const;

  void InitShop() override;
  void CloseShop() override;
  void OnClickShopInGame() override;
  void OnClickShopBG() override;
  void InitShopTank();
  void OnClickShopTank();
  void CloseShopTank();
  void InitShopJuice();
  void OnClickShopJuice();
  void CloseShopJuice();

  void UpdateNewTank(int id);
  void UpdateNewJuice(int id);
  void ResetJuiceColor();
  void GetSaveSmokeAlpha();

 protected:
  void OnEnable() override;
  void OnStart() override;
  void GetSoundData() override;

  void CreateModel(int skinId) override;
  void ChangeSkin(int id) override;
  void Refill(bool isBoost) override;
  bool IsBusy() const override;
  void OnPlayEnding() override { ResetJuiceColor(); }
  Zoom GetZoom() const override;
  void OnCovered() override;
  void OnUncovered() override;

  void StartInput() override { StartSuck(); }
  void IsInputing() override { IsSucking(); }
  void EndInput() override { EndSuck(); }

 private:
  void SetCurrentLung(float value);
  void StartSuck();
  void IsSucking();
  void HoldBreath();
  void EndSuck();
  void OnSoundBreath();
  void Cough();
  void Blow();
  void ChangeAllParticleColor(int id);

  Routine BreathOuting();
  Routine OnSoundSucking();
  Routine OnSuckingVibration(int64_t milliseconds, float interval) {
    return VibrateWhileHolding(milliseconds, interval);
  }
  // Takes the flag's address and not its value, so the running routine can see BreathOuting clear
  // it.
  Routine OnBreathFlash(float interval) { return FlickerWhile(&isBreathOut, interval); }
  Routine OnCoughVibration(int64_t milliseconds, float interval, float totalTime);

  // Set by CreateModel. UpdateNewJuice accepts it empty, but the other methods that reach through
  // it need a vape.
  Handle<Vape> currentVape;
  float lungCurrent = 0;
  // Seconds on full lungs in the current draw.
  float timerOverLung = 0;
  // When OnSoundSucking may move on from the opening clip to the loop.
  float soundStartSuckLength = 0;
  bool isBreathOut = false;
  // Set when a draw is ended by force, and cleared by the cough or by the next draw.
  bool isOverLung = false;
  RoutineId breathOutCoroutine = RoutineId::None;
  RoutineId soundSuckCoroutine = RoutineId::None;
  RoutineId vibrationSuckCoroutine = RoutineId::None;
  RoutineId vibrationCoughCoroutine = RoutineId::None;
  RoutineId flashBreathCoroutine = RoutineId::None;
};

}  // namespace Halcyra
