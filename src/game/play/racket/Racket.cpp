/*
 * Switches the arcs, the glow and the collider on and off together, and throws sparks at random
 * spots around parentFx.
 */
#include "game/play/racket/Racket.h"

#include "engine/core/Random.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "game/play/racket/SpawnUnder.h"

namespace Halcyra {
namespace {

constexpr float kSparkDepth = -100;

}  // namespace

void Racket::StartInput() {
  electicFx->Play();
  SetLive(true);
}

void Racket::EndInput() {
  electicFx->Stop();
  SetLive(false);
}

void Racket::SetLive(bool isLive) {
  imgBtnFireCoat->Owner().SetActive(isLive);
  // Flies die on entering this collider, so they can cross a dark racket only while it is
  // disabled.
  colliderBug->SetEnabled(isLive);
}

void Racket::SpawnZapFx() {
  const Vec3 rdPos3d{GameRandom().InUnitCircle() * randomRange, kSparkDepth};
  SpawnUnder(*parentFx, zapFxPrefab, rdPos3d, GameRandom().Float(minScale, maxScale));
}

}  // namespace Halcyra
