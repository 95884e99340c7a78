// The layers that the items' effects are made of. Lengths are canvas units.
#pragma once

#include <string>
#include <vector>

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Template.h"

namespace Halcyra::Content {

using Facing = ParticleSettings::Facing;
using Layers = std::vector<ParticleSettings>;

// The cone that takes in all directions.
inline constexpr float kEveryWay = 180;

// "smoke" with 3 variants is particles/smoke_0.png to smoke_2.png.
std::vector<const Sprite*> Pictures(const std::string& name, int variants = 0);

// Light that is brightest in its first frame.
ParticleSettings Burst(std::vector<const Sprite*> pictures, Color color, int count, Spread size, Spread lifetime);
ParticleSettings Glow(Color color, float width, float seconds);
ParticleSettings Sparks(Color color, int count, float coneDegrees, Spread lifetime);
ParticleSettings Mist(Color color, int count, Spread lifetime);
// Crackles until it is stopped.
ParticleSettings Arcs(Color color, float rate, Spread width);

ParticleSettings Thrown(ParticleSettings layer, float coneDegrees, Spread speed, float drag, float endSize);
// Makes a burst into a stream of `rate` particles a second, which moves with its emitter.
ParticleSettings Steady(ParticleSettings layer, float rate);

// Playing the first emitter plays the others, which are its children.
ParticleEmitter& AddEffect(SceneObject& object, ParticleSettings first, const Layers& others);
// Plays when it is taken from the pool, and returns there when it is over.
ObjectTemplate PooledEffect(std::string name, const ParticleSettings& first, const Layers& others);

}  // namespace Halcyra::Content
