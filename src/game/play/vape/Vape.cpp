/*
 * Runs the juice of a vape and swaps its body and tank. The reservoir reports through the
 * callbacks set in the constructor, which update the tank's gauge and tell the play screen when
 * there is juice or none left. A swap ends any boost, destroys the old part, makes the new one
 * under the container and then gives it the current juice.
 */
#include "game/play/vape/Vape.h"

#include "engine/ui/Image.h"
#include "game/core/PlayerDataManager.h"
#include "game/play/UIGameplay.h"
#include "game/play/vape/Box.h"
#include "game/play/vape/Tank.h"
#include "game/screens/UiController.h"

namespace Halcyra {
namespace {

constexpr float kFillUpSeconds = 1;

const DataTextureSkin& Catalogue() { return PlayerDataManager::Instance()->DataTextureSkin; }

}  // namespace

Vape::Vape() {
  juiceCurrent.changed = [this](float ratio) {
    // currentTank is looked up on each call, so the callback follows a tank swap.
    currentTank->ChangeJuiceEnergy(ratio);
    if (ratio > 0) UI::Hub().UiGameplayVape->OnRefilled();
  };
  juiceCurrent.emptied = [] { UI::Hub().UiGameplayVape->OnEnergyOver(); };
}

void Vape::OnEnable() {
  juiceCurrent.Reset(juiceMax, boostValue);
  ShowFireCoat(false);
}

void Vape::ShowFireCoat(bool isShown) { currentBox->imgBtnFireCoat->Owner().SetActive(isShown); }

// At the default values, 500 units last for 10 seconds of drawing.
void Vape::IsSucking() { juiceCurrent.Set(juiceCurrent.Level() - FrameTime() * juiceFireSpeed); }

void Vape::FillUpJuice(bool isBoostEnergy) { StartRoutine(juiceCurrent.FillUp(*this, kFillUpSeconds, isBoostEnergy)); }

void Vape::ChangeBox(int id) {
  // Looked up before the old body is destroyed, so a lookup that throws leaves the vape whole.
  const Template<Box>& prefab = Catalogue().vapeBoxPrefab.at(id);
  ResetBoostState();  // Kept on purpose: a skin change ends a boost.
  currentBox->Owner().DestroyNow();
  currentBox = prefab.Instantiate(&*container);
  currentTank->InitTip();
  currentBox->Init(*this, currentColorID);
  KeepJuiceColor();
}

void Vape::ChangeTank(int id) {
  const Template<Tank>& prefab = Catalogue().vapeTankPrefab.at(id);
  ResetBoostState();  // Kept on purpose: a tank change ends a boost.
  currentTank->Owner().DestroyNow();
  currentTank = prefab.Instantiate(&*container);
  currentTank->Owner().SetSiblingIndex(0);
  currentTank->Init(*this, currentColorID);
  KeepJuiceColor();
}

void Vape::ChangeJuice(int id) {
  const Color color = id == kDefaultJuiceId ? kDefaultJuiceColor : Catalogue().vapeJuiceColor.at(id);
  currentColorID = id;
  currentTank->ChangeColor(color);
  currentBox->ChangeColor(color);
}

void Vape::KeepJuiceColor() {
  if (currentColorID != kDefaultJuiceId) ChangeJuice(currentColorID);
}

}  // namespace Halcyra
