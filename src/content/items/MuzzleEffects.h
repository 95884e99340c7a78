// What leaves a muzzle. Every effect points along its object's up axis.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Template.h"

namespace Halcyra {
class ParticleEmitter;
}

namespace Halcyra::Content {

// A firearm carries these two inside it. At scale 1 they suit a submachine gun.
ParticleEmitter& AddPowderFlash(SceneObject& muzzle, float scale);
ParticleEmitter& AddPowderSmoke(SceneObject& muzzle, float scale);

enum class Discharge { Bolt, Lightning, Frost, Beam, Flare, Rings };

// An energy weapon's pooled effect, which returns to the pool when it has faded.
ObjectTemplate DischargeTemplate(Discharge kind, Color color);

}  // namespace Halcyra::Content
