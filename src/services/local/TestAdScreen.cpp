/*
 * Covers the canvas with a test ad from Open to Close and pauses the game meanwhile. The pause
 * hold also serves as the mark of being open, and showing holds the present ad's callbacks. AddTo
 * builds the widgets once, and they are reused for each ad.
 */
#include "services/local/TestAdScreen.h"

#include <fmt/core.h>

#include <utility>

#include "services/local/SystemUi.h"
#include "services/local/TestAdPanel.h"

namespace Halcyra {
namespace {

using SystemUi::Place;

constexpr Place kCard = SystemUi::Centred({900, 750});
constexpr Place kCloseButton{{1, 1}, {-36, -36}, {136, 136}};
constexpr Place kCloseIcon = SystemUi::Centred({80, 80});
constexpr Place kCountdown{{0, 1}, {60, -36}, {700, 136}};
constexpr float kCountdownTextSize = 56;

}  // namespace

TestAdScreen& TestAdScreen::AddTo(SceneObject& canvas) {
  auto& screen = SystemUi::AddLayer(canvas, "TestAd", SystemUi::kCharcoal).Add<TestAdScreen>();
  screen.Build();
  return screen;
}

void TestAdScreen::Build() {
  SceneObject& safeArea = SystemUi::AddSafeArea(Owner());
  // The lambda looks up showing at the tap, so a card built once serves whichever ad is open.
  txtCaption = AddTestAdCard(safeArea, kCard, {this, [this] { showing.onTapped(); }});

  txtCountdown = SystemUi::AddText(safeArea, "txtCountdown", kCountdown, {}, kCountdownTextSize, SystemUi::kPaper);
  txtCountdown->align = Text::Align::Left;

  Image& close = SystemUi::AddPicture(safeArea, "btnClose", kCloseButton, "disc", SystemUi::kSlate);
  SystemUi::AddPicture(close.Owner(), "Icon", kCloseIcon, "icon_close");
  SystemUi::MakeTappable(close, {this, &TestAdScreen::Close});
}

void TestAdScreen::Open(Showing value) {
  Require(!IsOpen(), "two ads cannot cover the screen at once");
  showing = std::move(value);
  pause = Engine::Current().PauseGame();
  txtCaption->text = showing.caption;
  txtCountdown->text.clear();
  Owner().BringToFront();
  Owner().SetActive(true);
  if (showing.onWatched) StartRoutine(CountDown());
}

void TestAdScreen::Close() {
  // A repeated Close ends here, so onClosed runs once for each showing.
  if (!IsOpen()) return;
  Owner().SetActive(false);
  secondsLeft = 0;
  pause.reset();
  // The screen is fully reset before the callback runs, so onClosed may open the next ad without
  // failing the check in Open.
  std::exchange(showing, {}).onClosed();
}

Routine TestAdScreen::CountDown() {
  // Shows 5 down to 1, a second each. At onWatched the count is 0, so the ad no longer counts as
  // playing.
  for (secondsLeft = kCountdownSeconds; secondsLeft > 0; --secondsLeft) {
    txtCountdown->text = fmt::format("Reward in {}", secondsLeft);
    co_await WaitSeconds{1};
  }
  txtCountdown->text = "Reward earned";
  showing.onWatched();
}

}  // namespace Halcyra
