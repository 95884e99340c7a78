#include "engine/tween/Tweens.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"

namespace Halcyra::Tweens {
namespace {

using Value = Tween::Value;

Tweener& TweenerOf(const SceneObject& object) { return object.GetWorld().GetTweener(); }
Tweener& TweenerOf(const Component& component) { return TweenerOf(component.Owner()); }

// A tween never steps once its target is gone, so `get` and `set` may refer to the target directly.
template <typename Target>
Tween& Start(const Target& target, Tween::Getter get, Tween::Setter set, Value end, float seconds) {
  return TweenerOf(target).Add(std::make_unique<Tween>(target, std::move(get), std::move(set), end, seconds));
}

template <typename Target, typename Get, typename Set>
Tween& OfNumber(const Target& target, Get get, Set set, float end, float seconds) {
  return Start(
      target, [get] { return Value(get()); }, [set](Value value) { set(static_cast<float>(value.x)); }, Value(end),
      seconds);
}

Tween& OfField(const Component& target, float& field, float end, float seconds) {
  return OfNumber(
      target, [&field] { return field; }, [&field](float value) { field = value; }, end, seconds);
}

template <Vec3 (Transform::*Get)() const, void (Transform::*Set)(Vec3), int Axis>
Tween& OfAxis(SceneObject& object, float end, float seconds) {
  const auto set = [&object](float value) {
    Vec3 whole = (object.*Get)();
    whole[Axis] = value;
    (object.*Set)(whole);
  };
  return OfNumber(
      object, [&object] { return (object.*Get)()[Axis]; }, set, end, seconds);
}

template <Quat (Transform::*Get)() const, void (Transform::*Set)(Quat)>
Tween& OfAngles(SceneObject& object, Vec3 degrees, float seconds) {
  const auto set = [&object](Value angles) { (object.*Set)(FromEuler(glm::mod(angles, 360.0))); };
  return Start(
      object, [&object] { return Value(ToEuler((object.*Get)())); }, set, degrees, seconds);
}

}  // namespace

Tween& AnchoredX(SceneObject& object, float x, float seconds) {
  const auto get = [&object] { return object.AnchoredPosition().x; };
  const auto set = [&object](float value) { object.SetAnchoredX(value); };
  return OfNumber(object, get, set, x, seconds);
}

Tween& LocalY(SceneObject& object, float y, float seconds) {
  return OfAxis<&Transform::LocalPosition, &Transform::SetLocalPosition, 1>(object, y, seconds);
}

Tween& Scale(SceneObject& object, float scale, float seconds) {
  const auto get = [&object] { return Value(object.LocalScale()); };
  const auto set = [&object](Value value) { object.SetLocalScale(Vec3(value)); };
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

Tween& Fade(OpacityGroup& group, float alpha, float seconds) { return OfField(group, group.alpha, alpha, seconds); }

Tween& Fade(Graphic& graphic, float alpha, float seconds) { return OfField(graphic, graphic.color.a, alpha, seconds); }

Tween& Fill(Image& image, float amount, float seconds) { return OfField(image, image.fillAmount, amount, seconds); }

Tween& Volume(AudioSource& source, float volume, float seconds) {
  const auto get = [&source] { return source.Volume(); };
  const auto set = [&source](float value) { source.SetVolume(value); };
  return OfNumber(source, get, set, volume, seconds);
}

Tween& Count(Component& owner, int from, int to, float seconds, std::function<void(int)> set) {
  const auto get = [from] { return Value(from); };
  const auto setRounded = [set = std::move(set)](Value value) { set(static_cast<int>(std::llround(value.x))); };
  return Start(owner, get, setRounded, Value(to), seconds);
}

void Kill(const SceneObject& object) { TweenerOf(object).Kill(object); }

void Kill(const Component& component) { TweenerOf(component).Kill(component); }

void Reserve(size_t tweens) { GameWorld().GetTweener().Reserve(tweens); }

}  // namespace Halcyra::Tweens
