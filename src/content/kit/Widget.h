// What Ui returns: a chainable handle to a new object and its main component. It owns nothing.
//
//   shop.txtCoin = ui.Label(card, "txtCoin").Bottom(40).Size({300, 80}).Tint(Theme::kGold);
//
// It converts to a Handle of the component, to a Handle of the object, and to the object itself, so it can be the
// parent of the next widget. `->` reaches the component.
#pragma once

#include <concepts>
#include <string>
#include <utility>

#include "content/kit/Placement.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Halcyra::Content {

template <typename T, typename Self>
class Chainable {
 public:
  Chainable() = default;
  Chainable(SceneObject& object, T& component) : placement(object), component(component) {}

  SceneObject& Owner() const { return placement.Target(); }
  T* operator->() const { return &*component; }
  T& operator*() const { return *component; }
  operator SceneObject&() const { return Owner(); }

  template <typename U>
  requires std::same_as<U, SceneObject> || std::derived_from<T, U>
  operator Handle<U>() const {
    if constexpr (std::same_as<U, SceneObject>) {
      return Owner();
    } else {
      return component;
    }
  }

  // A margin is the gap between the parent's edge and the widget's; `x` and `y` shift it along that edge.
  Self Top(float margin, float x = 0) { return Pinned({0.5f, 1}, {x, -margin}); }
  Self Bottom(float margin, float x = 0) { return Pinned({0.5f, 0}, {x, margin}); }
  Self Left(float margin, float y = 0) { return Pinned({0, 0.5f}, {margin, y}); }
  Self Right(float margin, float y = 0) { return Pinned({1, 0.5f}, {-margin, y}); }
  Self TopLeft(float left, float top) { return Pinned({0, 1}, {left, -top}); }
  Self TopRight(float right, float top) { return Pinned({1, 1}, {-right, -top}); }
  Self BottomLeft(float left, float bottom) { return Pinned({0, 0}, {left, bottom}); }
  Self BottomRight(float right, float bottom) { return Pinned({1, 0}, {-right, bottom}); }
  Self Centered(Vec2 size) { return Pinned(Vec2(0.5f), Vec2(0)).Size(size); }

  // Insets are left, bottom, right, top.
  Self Stretch(Insets insets = {}) {
    Owner().Stretch(insets);
    return Chain();
  }
  Self Stretch(float inset) { return Stretch({inset, inset, inset, inset}); }

  // Ends any stretching.
  Self Size(Vec2 size) {
    placement.Resize(size);
    return Chain();
  }
  Self Size(float side) { return Size(Vec2(side)); }

  // The point of the parent (0 to 1) that At measures from; its middle unless set.
  Self Anchor(Vec2 point) {
    placement.Anchor(point);
    return Chain();
  }
  // Where the pivot lies: the anchored position.
  Self At(Vec2 position) {
    placement.Move(position);
    return Chain();
  }
  // Set it before pinning to an edge.
  Self Pivot(Vec2 point) {
    Owner().SetPivot(point);
    return Chain();
  }
  Self Scale(float scale) {
    Owner().SetLocalScale(scale);
    return Chain();
  }
  // Anticlockwise.
  Self Turn(float degrees) {
    Owner().SetLocalRotation(FromEuler({0, 0, degrees}));
    return Chain();
  }

  Self Hidden() {
    Owner().SetActive(false);
    return Chain();
  }
  Self Named(std::string name) {
    Owner().name = std::move(name);
    return Chain();
  }
  // Adds a component and goes on with the chain: `.With<Pulse>()`.
  template <typename Extra, typename... Args>
  Self With(Args&&... args) {
    Owner().template Add<Extra>(std::forward<Args>(args)...);
    return Chain();
  }
  // Adds a component and returns it: `auto& shop = ui.Screen(canvas, "ShopGun").Add<ShopCharacter>()`.
  template <typename Extra, typename... Args>
  Extra& Add(Args&&... args) const {
    return Owner().template Add<Extra>(std::forward<Args>(args)...);
  }

  // For pictures and text.
  Self Tint(Color color) {
    component->color = color;
    return Chain();
  }
  Self Additive() {
    component->isAdditive = true;
    return Chain();
  }

  // For text.
  Self FontSize(float size) {
    component->outlineWidth *= size / component->size;
    component->size = size;
    return Chain();
  }
  Self Align(Text::Align align) {
    component->align = align;
    return Chain();
  }

 private:
  Self Pinned(Vec2 point, Vec2 offset) {
    placement.Pin(point, offset);
    return Chain();
  }
  Self Chain() const { return static_cast<const Self&>(*this); }

  Placement placement;
  Handle<T> component;
};

template <typename T>
class Widget final : public Chainable<T, Widget<T>> {
 public:
  using Chainable<T, Widget<T>>::Chainable;
};

// Whatever should sink with the button goes under `plate`. A part that the button lacks throws when used.
class ButtonWidget final : public Chainable<Button, ButtonWidget> {
 public:
  using Chainable::Chainable;

  Widget<Image> plate;
  Widget<Image> icon;
  Widget<Text> label;
};

}  // namespace Halcyra::Content
