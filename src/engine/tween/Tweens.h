// Starts and kills tweens; Tween.h says how they behave. The first argument is the tween's target. The widgets' tweens
// are in ui/WidgetTweens.h, and the sounds' in audio/SoundTweens.h.
#pragma once

#include <cstddef>
#include <functional>

#include "engine/tween/Tween.h"

namespace Halcyra {

class Component;
class SceneObject;

namespace Tweens {

Tween& AnchoredX(SceneObject& object, float x, float seconds);
Tween& LocalY(SceneObject& object, float y, float seconds);
Tween& Scale(SceneObject& object, float scale, float seconds);
Tween& ScaleZ(SceneObject& object, float z, float seconds);
// Both move the Euler angles themselves, from angles read in [0, 360) to the given ones, which may pass 360.
Tween& Rotation(SceneObject& object, Vec3 degrees, float seconds);
Tween& LocalRotation(SceneObject& object, Vec3 degrees, float seconds);

// Hands each step's nearest whole number to `set`.
Tween& Count(Component& owner, int from, int to, float seconds, std::function<void(int)> set);

// The tweens of an object's transform are apart from those of each of its components.
void Kill(const SceneObject& object);
void Kill(const Component& component);

// Makes room in the game's world. It is no limit.
void Reserve(size_t tweens);

// For the tweens of the folders above this one: a tween on the target's world.
Tween& Start(const SceneObject& target, Tween::Getter get, Tween::Setter set, Tween::Value end, float seconds);
Tween& Start(const Component& target, Tween::Getter get, Tween::Setter set, Tween::Value end, float seconds);

// Of one number that `get` reads and `set` writes.
template <typename Target, typename Get, typename Set>
Tween& Number(const Target& target, Get get, Set set, float end, float seconds) {
  return Start(
      target, [get] { return Tween::Value(get()); }, [set](Tween::Value value) { set(static_cast<float>(value.x)); },
      Tween::Value(end), seconds);
}

// Of a number that the target holds.
Tween& Field(const Component& target, float& field, float end, float seconds);

}  // namespace Tweens
}  // namespace Halcyra
