// An electric racket's model. While it zaps, its mesh glows, arcs and kills the flies that touch it.
#pragma once

#include "engine/scene/Template.h"

namespace Halcyra {

class BoxCollider;
class Image;
class ParticleEmitter;

class Racket final : public Component {
 public:
  Handle<Image> imgBtnFireCoat;
  Handle<ParticleEmitter> electicFx;
  Handle<BoxCollider> colliderBug;
  ObjectTemplate zapFxPrefab;
  Handle<SceneObject> parentFx;
  // How far from the middle of parentFx a spark may be, and how large.
  float randomRange = 270;
  float minScale = 60;
  float maxScale = 100;

  void StartInput();
  // Every frame of a zap. The effects run by themselves.
  void IsInputing() {}
  void EndInput();
  void SpawnZapFx();

 protected:
  void OnStart() override { SetLive(false); }

 private:
  void SetLive(bool isLive);
};

}  // namespace Halcyra
