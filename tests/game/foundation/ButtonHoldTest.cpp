/*
 * Feeds presses, releases and frames to a hold button on a touchable area and compares the order
 * of its events, collected as one string of initials. Reading that string empties it, so each
 * check covers only what came since the last one.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/foundation/ButtonHold.h"
#include "support/EngineTest.h"

namespace Halcyra {
namespace {

// Events are noted by their initials: Down, Hold, Up, Click.
class ButtonHoldTest : public EngineTest {
 protected:
  ButtonHoldTest() {
    Canvas::AddTo(area, 0);
    area.Add<Image>().takesTouches = true;
    button.OnDown.Add([this] { heard += 'D'; });
    button.OnHold.Add([this] { heard += 'H'; });
    button.OnUp.Add([this] { heard += 'U'; });
    button.OnClick.Add([this] { heard += 'C'; });
    Step();
  }

  std::string Heard() { return std::exchange(heard, {}); }

  SceneObject& area = MakeRoot();
  ButtonHold& button = area.Add<ButtonHold>();
  std::string heard;
};

TEST_F(ButtonHoldTest, HoldsEveryFrameAndTheFirstOfTwoFingersToLiftEndsIt) {
  Press(area);
  Step();
  Release(area);
  Step();
  // Press gives DH, Step another H and Release UC; the last Step adds nothing.
  EXPECT_EQ(Heard(), "DHHUC");

  Press(area, 0);
  Press(area, 1);
  Release(area, 0);
  Step();
  EXPECT_EQ(Heard(), "DHDHUC");
}

TEST_F(ButtonHoldTest, AForcedReleaseTakesThePlaceOfTheFingersOwn) {
  Press(area);
  button.ForcePointerUp();
  button.ForcePointerUp();
  Step();
  // The forced release has already sent the U, and only once, so the finger's own release adds
  // just the click.
  Release(area);
  EXPECT_EQ(Heard(), "DHUC");

  // The click of a finished tap is still remembered, and is sent back as one more release.
  Tap(area);
  button.ForcePointerUp();
  EXPECT_EQ(Heard(), "DHUCU");
}

TEST_F(ButtonHoldTest, AClosedGateLetsOnlyClicksThroughAndKeepsTheHeldState) {
  Press(area);
  button.SetCanGetInput(false);
  Release(area);
  Tap(area);
  EXPECT_EQ(Heard(), "DHCC");

  button.SetCanGetInput(true);
  // The release at the closed gate was not taken in, so the button still counts as held and sends
  // H for both frames with no finger down.
  Step(2);
  EXPECT_EQ(Heard(), "HH");
}

TEST_F(ButtonHoldTest, AnAreaHiddenWhilePressedIsNotHeldWhenItComesBack) {
  for (const bool hidesItself : {false, true}) {
    // In the second round the press handler hides the area itself, while the press is still being
    // handled.
    if (hidesItself) button.OnDown.Add([this] { area.SetActive(false); });
    Press(area);
    area.SetActive(false);
    Release(area);
    Heard();
    area.SetActive(true);
    Step(2);
    EXPECT_EQ(Heard(), "") << hidesItself;
  }
}

}  // namespace
}  // namespace Halcyra
