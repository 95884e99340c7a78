/*
 * Builds tweens from pairs of lambdas that read and write a property of the target. The one-number
 * forms go through Number, which carries the number in x, while angles and scale use all three
 * components. Both Start overloads end in Add, which hands the tween to the Tweener of the
 * target's own world.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

#include "engine/scene/World.h"
#include "engine/tween/Tweener.h"

namespace Halcyra::Tweens {
namespace {

using Value = Tween::Value;

Tweener& TweenerOf(const SceneObject& object) { return object.GetWorld().Facility<Tweener>(); }
Tweener& TweenerOf(const Component& component) { return TweenerOf(component.Owner()); }

// A tween never steps once its target is gone, so `get` and `set` may refer to the target directly.
Tween& Add(Tweener& tweener, const Object& target, Tween::Getter get, Tween::Setter set, Value end, float seconds) {
  return tweener.Add(std::make_unique<Tween>(target, std::move(get), std::move(set), end, seconds));
}

// Reads the whole vector again at each step and replaces one component, so tweens on different
// axes of the same object do not undo each other.
template <Vec3 (Transform::*Get)() const, void (Transform::*Set)(Vec3), int Axis>
Tween& OfAxis(SceneObject& object, float end, float seconds) {
  const auto set = [&object](float value) {
    Vec3 whole = (object.*Get)();
    whole[Axis] = value;
    (object.*Set)(whole);
  };
  return Number(
      object, [&object] { return (object.*Get)()[Axis]; }, set, end, seconds);
}

template <Quat (Transform::*Get)() const, void (Transform::*Set)(Quat)>
Tween& OfAngles(SceneObject& object, Vec3 degrees, float seconds) {
  // The tween itself runs on unwrapped angles, so 350 to 370 turns 20 degrees forwards; only the
  // angles handed to the transform are wrapped, 370 to 10 and -90 to 270.
  const auto set = [&object](Value angles) { (object.*Set)(FromEuler(glm::mod(angles, 360.0))); };
  return Start(
      object, [&object] { return Value(ToEuler((object.*Get)())); }, set, degrees, seconds);
}

}  // namespace

Tween& Start(const SceneObject& target, Tween::Getter get, Tween::Setter set, Value end, float seconds) {
  return Add(TweenerOf(target), target, std::move(get), std::move(set), end, seconds);
}

Tween& Start(const Component& target, Tween::Getter get, Tween::Setter set, Value end, float seconds) {
  return Add(TweenerOf(target), target, std::move(get), std::move(set), end, seconds);
}

// `field` is held by reference and must live as long as `target`, whose end is what stops the
// tween.
Tween& Field(const Component& target, float& field, float end, float seconds) {
  return Number(
      target, [&field] { return field; }, [&field](float value) { field = value; }, end, seconds);
}

Tween& AnchoredX(SceneObject& object, float x, float seconds) {
  const auto get = [&object] { return object.AnchoredPosition().x; };
  const auto set = [&object](float value) { object.SetAnchoredX(value); };
  return Number(object, get, set, x, seconds);
}

Tween& LocalY(SceneObject& object, float y, float seconds) {
  return OfAxis<&Transform::LocalPosition, &Transform::SetLocalPosition, 1>(object, y, seconds);
}

Tween& Scale(SceneObject& object, float scale, float seconds) {
  const auto get = [&object] { return Value(object.LocalScale()); };
  const auto set = [&object](Value value) { object.SetLocalScale(Vec3(value)); };
  // All three axes end on the same number, each from its own start, so an uneven scale evens out
  // on the way.
  return Start(object, get, set, Value(scale), seconds);
}

Tween& ScaleZ(SceneObject& object, float z, float seconds) {
  return OfAxis<&Transform::LocalScale, &Transform::SetLocalScale, 2>(object, z, seconds);
}

Tween& Rotation(SceneObject& object, Vec3 degrees, float seconds) {
  return OfAngles<&Transform::Rotation, &Transform::SetRotation>(object, degrees, seconds);
}

Tween& LocalRotation(SceneObject& object, Vec3 degrees, float seconds) {
  return OfAngles<&Transform::LocalRotation, &Transform::SetLocalRotation>(object, degrees, seconds);
}

Tween& Count(Component& owner, int from, int to, float seconds, std::function<void(int)> set) {
  // The start is the given number, not anything read from the owner.
  const auto get = [from] { return Value(from); };
  // Halves round away from zero: 1.4 gives 1 and 1.5 gives 2. `set` is called at each step, even
  // when the whole number has not changed.
  const auto setRounded = [set = std::move(set)](Value value) { set(static_cast<int>(std::llround(value.x))); };
  return Start(owner, get, setRounded, Value(to), seconds);
}

// Matches this object's id alone, so tweens aimed at its children go on.
void Kill(const SceneObject& object) { TweenerOf(object).Kill(object); }

void Kill(const Component& component) { TweenerOf(component).Kill(component); }

// The system layer has a Tweener of its own, which this does not touch.
void Reserve(size_t tweens) { GameWorld().Facility<Tweener>().Reserve(tweens); }

}  // namespace Halcyra::Tweens
