/*
 * Drives simulated fingers over a small canvas and checks which objects hear of it, and in what
 * order. Pads carry a Listener that writes to the fixture's shared event log, plates only stand in
 * the way, and a test empties the log with TakeEvents to compare what was written. Scroll views
 * and sliders are checked by the position or value in which the touches leave them.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "support/EngineTest.h"

namespace Halcyra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Listener final : public Component, public PointerHandler {
 public:
  explicit Listener(std::vector<std::string>& events) : events(events) {}

  void OnPointerDown(const PointerEvent& /*event*/) override { events.push_back(Owner().name + " down"); }
  void OnPointerUp(const PointerEvent& /*event*/) override { events.push_back(Owner().name + " up"); }
  void OnPointerClick(const PointerEvent& /*event*/) override { events.push_back(Owner().name + " click"); }

 private:
  std::vector<std::string>& events;
};

class InputTest : public EngineTest {
 protected:
  InputTest() { Canvas::AddTo(canvas, 0); }

  static SceneObject& Plate(SceneObject& parent, std::string name, Vec2 centre = {}, Vec2 size = Vec2(200)) {
    SceneObject& plate = parent.AddChild(std::move(name));
    plate.SetAnchoredPosition(centre);
    plate.SetSizeDelta(size);
    plate.Add<Image>().takesTouches = true;
    return plate;
  }
  SceneObject& Pad(SceneObject& parent, std::string name, Vec2 centre = {}) {
    return Plate(parent, std::move(name), centre).Add<Listener>(events).Owner();
  }
  void At(TouchPhase phase, Vec2 canvasPoint, int finger = 0) {
    Finger(phase, canvasPoint * kWorldUnitsPerCanvasUnit, finger);
  }
  std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

  std::vector<std::string> events;
  SceneObject& canvas = MakeRoot("Canvas");
};

TEST_F(InputTest, TheTopmostGraphicTakesThePressWhichBubblesUp) {
  SceneObject& first = Pad(canvas, "first");
  SceneObject& second = Pad(canvas, "second");
  // The label takes touches but has no Listener, so a press on it must climb to its parent,
  // "second".
  Plate(second, "label");
  Tap(first);
  EXPECT_THAT(TakeEvents(), ElementsAre("second down", "second up", "second click"));

  // Being the older sibling, first lies under second until its own layer lifts it.
  first.Add<SortingLayer>(1);
  first.Add<TouchReceiver>();
  Tap(first);
  EXPECT_THAT(TakeEvents(), ElementsAre("first down", "first up", "first click"));
}

TEST_F(InputTest, TransparentAndDisabledThingsStillBlock) {
  SceneObject& pad = Pad(canvas, "pad");
  SceneObject& cover = Plate(canvas, "cover");
  cover.Get<Image>().color = kClear;
  Tap(pad);
  auto& button = cover.Add<Button>();
  button.interactable = false;
  button.clicked.Add([this] { events.emplace_back("button"); });
  Tap(pad);
  EXPECT_THAT(TakeEvents(), IsEmpty());

  // With no width left the cover cannot be hit, and the press gets through to the pad.
  cover.SetLocalScale({0, 1, 1});
  Press(pad);
  EXPECT_THAT(TakeEvents(), ElementsAre("pad down"));
}

TEST_F(InputTest, EachFingerReleasesWhatItPressedWhereverItIs) {
  SceneObject& left = Pad(canvas, "left", {-300, 0});
  SceneObject& right = Pad(canvas, "right", {300, 0});
  Press(left, 0);
  Press(right, 1);
  // Finger 0 pressed left and lifts over right: left hears the up, and nobody a click.
  Release(right, 0);
  At(TouchPhase::Cancelled, {300, 0}, 1);
  EXPECT_THAT(TakeEvents(), ElementsAre("left down", "right down", "left up", "right up"));
}

TEST_F(InputTest, APauseReleasesThePressAndKeepsTouchesFromTheGame) {
  SceneObject& pad = Pad(canvas, "pad");
  Press(pad);
  const Engine::PauseHold pause = engine.PauseGame();
  Step();
  // The pause has already sent the up, so this release adds nothing.
  Release(pad);
  Tap(pad);
  EXPECT_THAT(TakeEvents(), ElementsAre("pad down", "pad up"));
}

TEST_F(InputTest, ATapWithinOneFrameIsHeldForThatFrame) {
  Pad(canvas, "pad");
  // Pushed without a step, so that this Began and the Ended below fall into one frame.
  Input::Current().Push(0, TouchPhase::Began, Screen::Current().WorldToPixel({0, 0}));
  At(TouchPhase::Ended, {0, 0});
  EXPECT_THAT(TakeEvents(), ElementsAre("pad down"));
  Step();
  EXPECT_THAT(TakeEvents(), ElementsAre("pad up", "pad click"));
}

TEST_F(InputTest, ScrollingCancelsTheClickCoastsAndStopsAtTheEnd) {
  SceneObject& view = Plate(canvas, "view", {}, {600, 600});
  view.Add<Clip>();
  SceneObject& content = view.AddChild("content");
  content.SetAnchors({0.5f, 1}, {0.5f, 1});
  content.SetPivot({0.5f, 1});
  content.SetSizeDelta({600, 1000});
  view.Add<ScrollView>().content = content;
  Pad(content, "row", {0, 200});
  // The content hangs from the view's top edge at 300, so its centre is at 300 - 500 = -200. This
  // row lands at -600, below the view's lower edge at -300, and the clip must keep the tap from
  // it.
  Tap(Pad(content, "clipped row", {0, -400}));

  At(TouchPhase::Began, {0, 0});
  for (float y = 30; y <= 150; y += 30) At(TouchPhase::Moved, {0, y});
  At(TouchPhase::Ended, {0, 150});
  Wait(3);
  EXPECT_THAT(TakeEvents(), ElementsAre("row down", "row up"));
  // The content can travel 1000 - 600 = 400 units before its end meets the view's.
  EXPECT_EQ(content.AnchoredPosition().y, 400);
}

TEST_F(InputTest, ASliderFollowsTheFingerWithinItsTrack) {
  SceneObject& track = Plate(canvas, "track", {}, {100, 400});
  auto& slider = track.Add<Slider>();
  slider.track = track;
  At(TouchPhase::Began, {0, 100});
  // The track runs from -200 to 200, so 100 is 300 / 400 of the way up.
  EXPECT_NEAR(slider.Value(), 0.75f, 1e-3f);
  At(TouchPhase::Moved, {400, -900});
  EXPECT_EQ(slider.Value(), 0);
}

}  // namespace
}  // namespace Halcyra
