// The fingers on the screen: their raw state, and the pointer events that they cause.
#pragma once

#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Ambient.h"
#include "engine/core/Handle.h"
#include "engine/input/PointerHandler.h"
#include "engine/input/Touch.h"

namespace Halcyra {

class SceneObject;
class World;

class Input final : public Ambient<Input> {
 public:
  // The object whose graphic lies topmost at a point of the world, or null. The engine hands over the painter's.
  using HitTester = std::function<SceneObject*(Vec2 worldPoint)>;

  explicit Input(HitTester hitTest) : hitTest(std::move(hitTest)) {}

  // Oldest finger first, whatever it lies on. One that has just been lifted is listed for this frame.
  std::span<const Touch> Touches() const { return touches; }
  // Whether that finger lies on a graphic that takes touches.
  bool IsOverInterface(int finger) const;
  // The object whose graphic a touch at that pixel would land on; null if there is none.
  SceneObject* HitTest(Vec2 pixel) const;

  // The object to which a press on this one bubbles up; null if there is none.
  static SceneObject* HandlerOf(SceneObject* object);
  // Delivers a release from code to the pointer handlers of an object.
  static void SendPointerUp(SceneObject& object, const PointerEvent& event);

  // For the host: what a finger did since the last frame.
  void Push(int finger, TouchPhase phase, Vec2 pixel);

 private:
  friend class Engine;

  struct Press {
    int finger = 0;
    const World* world = nullptr;
    Vec2 origin{0};
    Vec2 position{0};
    Handle<SceneObject> pressed;
    Handle<SceneObject> dragged;
    bool isDragging = false;
  };

  // For the engine.
  void Dispatch(bool isGamePaused);
  void CancelPresses(const World& world);
  void ForgetTouches();

  bool Record(const Touch& change);
  void Begin(const Touch& change, bool isGamePaused);
  void Move(const Touch& change);
  void End(int finger, Vec2 pixel, bool mayClick);

  HitTester hitTest;
  std::vector<Touch> queued;
  std::vector<Touch> touches;
  std::vector<Press> presses;
};

}  // namespace Halcyra
