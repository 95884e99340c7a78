/*
 * Exercises the popups that are shared between scenes: the dialog, the waiting overlay, the rating
 * popup and the panel shown without internet. Each test starts from the lobby, and most callbacks
 * append a letter to one string, so its final value tells which of them ran, in what order and how
 * often.
 */
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/ZephonRemoteConfig.h"
#include "game/screens/popups/PopupDialogCanvas.h"
#include "game/screens/popups/PopupRateGame.h"
#include "game/screens/popups/UICanvasPopup.h"
#include "game/screens/popups/WaitingCanvas.h"
#include "support/GameTest.h"

namespace Halcyra::UI {
namespace {

class Popups : public GameTest {
 protected:
  void SetUp() override { LaunchToLobby(); }

  static PopupDialogCanvas& Dialog() { return *PopupDialogCanvas::Instance(); }
  static WaitingCanvas& Overlay() { return *WaitingCanvas::Instance(); }
  Action Note(char letter) {
    return [this, letter] { notes += letter; };
  }
  // The mark makes later checks of log lines count only what the tap and the steps after it cause.
  void CloseDialog() { Play("wait 0.6 \n mark \n tap PopupDialogCanvas/btnClose"); }

  std::string notes;
};

TEST_F(Popups, TheDialogRunsItsLatestActionOnceAndAPlainMessageKeepsIt) {
  Dialog().Show("First", Note('a'), "Reload");
  Dialog().Show("Second", Note('b'), "Charge");
  // Without an action of its own, this message leaves Note('b') in place but puts the button's
  // label back to YES.
  Dialog().Show("No Video!");
  Play("expect state PopupDialogCanvas/textYes text YES");
  CloseDialog();
  Play("expect hidden PopupDialogCanvas \n expect line ad rectangle hide*");
  // Hiding the dialog again must not run the action a second time, or the notes would read "bb".
  Dialog().Hide();
  EXPECT_EQ(notes, "b");
}

TEST_F(Popups, AnActionThatReopensTheDialogKeepsItsNewActionAndItsRectangle) {
  // The action shows the dialog again while its first closing is still under way. The old action
  // must be gone before it is run, since clearing it afterwards would wipe out Note('b').
  Dialog().Show("First", [this] { Dialog().Show("Second", Note('b')); });
  CloseDialog();
  Play("expect visible PopupDialogCanvas \n expect lines 0 ad rectangle hide*");
  EXPECT_EQ(notes, "");
  CloseDialog();
  EXPECT_EQ(notes, "b");
}

TEST_F(Popups, EachIsMadeHiddenAndSurvivesASceneLoad) {
  // Handles are kept instead of references, so a popup destroyed with the old scene would test as
  // false here rather than dangle.
  const Handle<SceneObject> popups[] = {Dialog().Owner(), Overlay().Owner(), PopupRateGame::Instance()->Owner()};
  GameWorld().ReplaceScene([](SceneObject& /*scene*/) {});
  for (const Handle<SceneObject>& popup : popups) EXPECT_TRUE(popup && !popup->IsActiveSelf());
}

TEST_F(Popups, TheOverlayBlocksTouchesAndEachShowRestartsItsTimeOut) {
  Overlay().Show("First", Note('a'));
  Play("wait 10 \n poke UiMainLobby/btnSetting \n expect hidden uISetting");
  // The second show comes 10 seconds into a time-out of 15. Had the clock not restarted, the
  // overlay would vanish after 5 more seconds instead of lasting past 14.9.
  Overlay().Show("Second", Note('b'));
  Play("wait 14.9 \n expect visible WaitingCanvas \n within 0.2 hidden WaitingCanvas");

  Overlay().Show("Third", Note('c'), 1);
  // Hiding before the one second is up cancels the time-out, so 'c' is not noted; 'a' was replaced
  // by the second show.
  Overlay().Hide();
  Play("wait 2");
  EXPECT_EQ(notes, "b");
}

TEST_F(Popups, TheOverlaysTimeOutStandsStillOffline) {
  Overlay().Show("Wait");
  // Thirty seconds offline are twice the time-out, yet the overlay stays until the network is back
  // and the remaining time has run.
  Play("network off \n wait 30 \n expect visible WaitingCanvas \n network on \n within 15 hidden WaitingCanvas");
}

TEST_F(Popups, SwitchingTheWatchdogOffLiftsItsPause) {
  Play("network off \n within 10 visible PopupNoInternet/Panel \n remote config_check_internet false \n clock 86400");
  ZephonRemoteConfig::FetchData();
  Play("within 1.5 hidden PopupNoInternet/Panel");
  // The panel's disappearance is not enough: with the time scale left at 0 the game would stay
  // frozen.
  EXPECT_EQ(GameWorld().clock.timeScale, 1);
}

TEST_F(Popups, StarsFillUpToTheLatestChoice) {
  PopupRateGame& popup = *PopupRateGame::Instance();
  const auto stars = [&popup] {
    std::string shown;
    for (const Handle<Image>& star : popup.listImgStar) shown += star->sprite == popup.listSprStar.at(1) ? '*' : '.';
    return shown;
  };
  popup.Show();
  // Items count from 0, so Item_4 fills all five stars and Item_1 then leaves just the first two
  // filled.
  Play("wait 0.3 \n tap PopupRateGame/Item_4 \n tap PopupRateGame/Item_1");
  EXPECT_EQ(stars(), "**...");
  popup.Hide();
  popup.Show();
  EXPECT_EQ(stars(), ".....");
}

TEST_F(Popups, APopupScreenClosesWhenItsBackgroundIsTapped) {
  // The popup's own root doubles as its background, so one object carries both the screen and the
  // button.
  SceneObject& object = GameWorld().Build(
      "Popup", nullptr, [](SceneObject& root) { root.Add<UICanvasPopup>().btnBG = root.Add<Button>(); });
  object.Get<UICanvasPopup>().Show(true);
  object.Get<Button>().clicked.Raise();
  EXPECT_FALSE(object.IsActiveSelf());
}

}  // namespace
}  // namespace Halcyra::UI
