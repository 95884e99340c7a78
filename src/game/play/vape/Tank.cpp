/*
 * Shows the juice's colour and level on a UI image and a mesh together, and fits a randomly picked
 * tip beside the mesh.
 */
#include "game/play/vape/Tank.h"

#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/core/PlayerDataManager.h"
#include "game/play/vape/Vape.h"

namespace Halcyra {
namespace {

constexpr float kDefaultJuiceAlpha = 63.0f / 255;
constexpr float kChosenJuiceAlpha = 79.0f / 255;

}  // namespace

void Tank::OnStart() {
  if (cacheOldJuiceIdOfVape == kDefaultJuiceId) Paint(kDefaultJuiceColor, kDefaultJuiceAlpha);
  InitTip();
}

void Tank::Init(Vape& vape, int oldID) {
  currentVape = vape;
  cacheOldJuiceIdOfVape = oldID;
  InitTip();
}

void Tank::InitTip() {
  // Both Init and OnStart come here, so the earlier tip has to go before another joins the same
  // parent.
  if (currentTip) currentTip->DestroyNow();
  const auto& tips = PlayerDataManager::Instance()->DataTextureSkin.vapeTipPrefab;
  currentTip = GameRandom().Pick(tips).Instantiate(juiceRenderer->Owner().Parent());
}

void Tank::ChangeColor(Color newColor) { Paint(newColor, kChosenJuiceAlpha); }

void Tank::Paint(Color color, float juiceAlpha) {
  // The image keeps its own alpha, while the mesh takes juiceAlpha, about 0.25 for the default
  // juice and 0.31 for a chosen one.
  imgJuice->color = WithAlpha(color, imgJuice->color.a);
  juiceRenderer->OwnMaterial().SetColor("_BaseColor", WithAlpha(color, juiceAlpha));
}

void Tank::ChangeJuiceEnergy(float ratio) {
  imgJuice->fillAmount = ratio;
  // A ratio of 0.25 fills a quarter of the image and shrinks the mesh to a quarter along z.
  const Vec3 scaleJuice{1, 1, ratio};
  juiceRenderer->Owner().SetLocalScale(scaleJuice);
}

}  // namespace Halcyra
