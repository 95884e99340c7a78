/*
 * Turns the host's queued finger changes into a list of touches and into pointer events. Push only
 * queues; once a frame Dispatch records each change in the touches and then passes it to Begin,
 * Move or End. Those keep one press per finger, which remembers through handles who was pressed
 * and who may drag. Handlers run in the middle of this and may change the scene, so handles are
 * tested again before each call.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/scene/World.h"

namespace Halcyra {
namespace {

constexpr float kDragSlop = 24;  // Canvas units that a finger may wander and still be tapping.

bool IsLifted(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled; }

template <typename List>
auto FindFinger(List& list, int finger) {
  return std::find_if(list.begin(), list.end(), [finger](const auto& item) { return item.finger == finger; });
}

template <typename Handler>
Handler* AsRunning(Component& component) {
  // The handler classes are no relatives of Component, so only a dynamic cast can find them on
  // one.
  return component.IsRunning() ? dynamic_cast<Handler*>(&component) : nullptr;
}

// The object itself, or its nearest ancestor with such a handler.
template <typename Handler>
SceneObject* BubbleUp(SceneObject* object) {
  for (; object; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      if (AsRunning<Handler>(*component)) return object;
    }
  }
  return nullptr;
}

template <typename Handler>
void Send(Handle<SceneObject> object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
  // The handle and the count are read anew on each pass, because a handler may destroy the object
  // or change its components.
  for (size_t i = 0; object && i < object->Components().size(); ++i) {
    Component& component = *object->Components()[i];
    if (auto* handler = AsRunning<Handler>(component)) Guarded(component, [&] { (handler->*method)(event); });
  }
}

PointerEvent EventAt(int finger, Vec2 pixel) { return {finger, Screen::Current().PixelToWorld(pixel)}; }

}  // namespace

bool Input::IsOverInterface(int finger) const {
  const auto touch = FindFinger(touches, finger);
  return touch != touches.end() && HitTest(touch->position);
}

SceneObject* Input::HitTest(Vec2 pixel) const {
  const Screen& screen = Screen::Current();
  // A touch on the letterbox bars hits nothing.
  return screen.Viewport().Contains(pixel) ? hitTest(screen.PixelToWorld(pixel)) : nullptr;
}

SceneObject* Input::HandlerOf(SceneObject* object) { return BubbleUp<PointerHandler>(object); }

void Input::SendPointerUp(SceneObject& object, const PointerEvent& event) {
  Send(object, &PointerHandler::OnPointerUp, event);
}

void Input::Push(int finger, TouchPhase phase, Vec2 pixel) { queued.push_back({finger, phase, pixel}); }

void Input::Dispatch(bool isGamePaused) {
  // Touches lifted in the last frame have been listed for their one frame and go now. The rest
  // start this frame at rest, with no movement.
  std::erase_if(touches, IsLifted);
  for (Touch& touch : touches) touch = {touch.finger, TouchPhase::Stationary, touch.position};

  auto change = queued.begin();
  // Stops at the first change that must wait. All changes behind it wait too, those of other
  // fingers included, so their order is kept.
  for (; change != queued.end() && Record(*change); ++change) {
    if (change->phase == TouchPhase::Began) {
      Begin(*change, isGamePaused);
    } else if (IsLifted(*change)) {
      End(change->finger, change->position, change->phase == TouchPhase::Ended);
    } else {
      Move(*change);
    }
  }
  queued.erase(queued.begin(), change);
}

void Input::CancelPresses(const World& world) {
  // Works on a copy, since End erases from the list.
  for (const Press& press : std::vector(presses)) {
    if (press.world == &world) End(press.finger, press.position, false);
  }
}

void Input::ForgetTouches() {
  // The presses stay, as only End removes them and sends their releases.
  queued.clear();
  touches.clear();
}

// False if the change must wait for the next frame: even the briefest tap is held for one.
bool Input::Record(const Touch& change) {
  const auto touch = FindFinger(touches, change.finger);
  // A move or lift of an unlisted finger counts as handled. If it were made to wait, it would
  // block the queue.
  if (touch == touches.end()) {
    if (change.phase == TouchPhase::Began) touches.push_back(change);
    return true;
  }
  // A finger that was lifted in this frame also waits before it can begin again, so that its end
  // is seen.
  if (IsLifted(*touch) || (touch->phase == TouchPhase::Began && IsLifted(change))) return false;

  // Several moves in one frame add up: from 10 to 14 to 20 makes 10. This needs the old position,
  // so it comes before the next line.
  touch->movement = change.phase == TouchPhase::Began ? Vec2(0) : touch->movement + change.position - touch->position;
  touch->position = change.position;
  // A finger that began in this frame still shows as Began after it moves.
  if (touch->phase != TouchPhase::Began) touch->phase = change.phase;
  return true;
}

void Input::Begin(const Touch& change, bool isGamePaused) {
  End(change.finger, change.position, false);  // In case the host never heard of this finger's last release.

  SceneObject* hit = HitTest(change.position);
  // While the game is paused, objects in other worlds still take presses.
  if (!hit || (isGamePaused && &hit->GetWorld() == &GameWorld())) return;
  const Press press{change.finger,   &hit->GetWorld(), change.position,
                    change.position, HandlerOf(hit),   BubbleUp<DragHandler>(hit)};
  presses.push_back(press);
  // Sent only after the press is stored, so a handler that cancels presses finds this one too.
  Send(press.pressed, &PointerHandler::OnPointerDown, EventAt(change.finger, change.position));
}

void Input::Move(const Touch& change) {
  const auto press = FindFinger(presses, change.finger);
  if (press == presses.end()) return;
  press->position = change.position;
  if (!press->dragged) return;

  const PointerEvent event = EventAt(change.finger, change.position);
  if (!press->isDragging) {
    // Measured from where the press began, so slow movement counts as well. At half a pixel per
    // canvas unit the slop is 12 pixels.
    if (glm::distance(press->origin, press->position) < kDragSlop * Screen::Current().PixelsPerCanvasUnit()) return;
    press->isDragging = true;
    // Emptying the handle keeps End from sending a second release or a click. An object that is
    // both pressed and dragged keeps its press until the finger is lifted.
    if (press->pressed != press->dragged) Send(std::exchange(press->pressed, {}), &PointerHandler::OnPointerUp, event);
    Send(press->dragged, &DragHandler::OnDragBegin, event);
  }
  Send(press->dragged, &DragHandler::OnDrag, event);
}

void Input::End(int finger, Vec2 pixel, bool mayClick) {
  const auto place = FindFinger(presses, finger);
  if (place == presses.end()) return;
  // Copied and erased before any handler runs, so a nested End for this finger finds nothing and
  // no release is sent twice.
  const Press press = *place;
  presses.erase(place);

  const PointerEvent event = EventAt(finger, pixel);
  // Settled before the release is sent, because that handler may move or destroy what lies under
  // the finger. If neither place has a handler, null equals null, and Send then does nothing.
  const bool isClick = mayClick && !press.isDragging && press.pressed.Get() == HandlerOf(HitTest(pixel));
  Send(press.pressed, &PointerHandler::OnPointerUp, event);
  if (isClick) Send(press.pressed, &PointerHandler::OnPointerClick, event);
  if (press.isDragging) Send(press.dragged, &DragHandler::OnDragEnd, event);
}

}  // namespace Halcyra
