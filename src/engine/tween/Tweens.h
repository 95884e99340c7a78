// Starts and kills tweens; Tween.h says how they behave. The first argument is the tween's target.
#pragma once

#include <cstddef>
#include <functional>

#include "engine/tween/Tween.h"

namespace Halcyra {

class AudioSource;
class Component;
class Graphic;
class Image;
class OpacityGroup;
class SceneObject;

namespace Tweens {

Tween& AnchoredX(SceneObject& object, float x, float seconds);
Tween& LocalY(SceneObject& object, float y, float seconds);
Tween& Scale(SceneObject& object, float scale, float seconds);
Tween& ScaleZ(SceneObject& object, float z, float seconds);
// Both move the Euler angles themselves, from angles read in [0, 360) to the given ones, which may pass 360.
Tween& Rotation(SceneObject& object, Vec3 degrees, float seconds);
Tween& LocalRotation(SceneObject& object, Vec3 degrees, float seconds);

Tween& Fade(OpacityGroup& group, float alpha, float seconds);
Tween& Fade(Graphic& graphic, float alpha, float seconds);
Tween& Fill(Image& image, float amount, float seconds);
Tween& Volume(AudioSource& source, float volume, float seconds);
// Hands each step's nearest whole number to `set`.
Tween& Count(Component& owner, int from, int to, float seconds, std::function<void(int)> set);

// The tweens of an object's transform are apart from those of each of its components.
void Kill(const SceneObject& object);
void Kill(const Component& component);

// Makes room in the game's world. It is no limit.
void Reserve(size_t tweens);

}  // namespace Tweens
}  // namespace Halcyra
