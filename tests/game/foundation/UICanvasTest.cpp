/*
 * Shows and hides one screen under a root and checks when its open and close actions run, where it
 * lands among its siblings and whether closing destroys it.
 */
#include "game/foundation/UICanvas.h"
#include "support/EngineTest.h"

namespace Halcyra {
namespace {

class UICanvasTest : public EngineTest {
 protected:
  SceneObject& root = MakeRoot();
  Handle<SceneObject> object = root.AddChild("Screen");
  UICanvas& screen = object->Add<UICanvas>();
};

TEST_F(UICanvasTest, ActsOnlyOnAChangeAndKeepsItsActions) {
  std::string calls;
  // The words tell the order: the screen must already be active when it opens and still active
  // while it closes, or "early" or "late" appears.
  screen.ActionOpen = [&] { calls += object->IsActiveSelf() ? "open " : "early "; };
  screen.ActionClose = [&] { calls += object->IsActiveSelf() ? "close " : "late "; };

  screen.Show(false);
  EXPECT_TRUE(object->IsActiveSelf()) << "it was never shown, so there is nothing to hide";
  for (const bool isShown : {true, true, false, false, true, false}) {
    screen.Show(isShown);
    EXPECT_EQ(object->IsActiveSelf(), isShown);
  }
  EXPECT_EQ(calls, "open close open close ");
}

TEST_F(UICanvasTest, ComesToTheFrontAtEveryShowUnlessToldNotTo) {
  for (const bool sorts : {true, true, false}) {
    root.AddChild("Other");
    screen.isAutoSetSortingLayer = sorts;
    // From the second round on the screen is already shown, so it must move to the front even when
    // Show changes nothing else.
    screen.Show(true);
    EXPECT_EQ(object->SiblingIndex() + 1 == root.Children().size(), sorts);
  }
}

TEST_F(UICanvasTest, ItsCloseActionHasTheLastWordOnDestruction) {
  for (const bool destroys : {false, true}) {
    screen.isDestroyWhenClosed = !destroys;
    // The flag starts as the opposite of the wanted result, so it has to be read after this action
    // has run.
    screen.ActionClose = [&] { screen.isDestroyWhenClosed = destroys; };
    screen.Show(true);
    screen.OnBackPressed();
    Step();
    EXPECT_EQ(!object, destroys);
  }
}

}  // namespace
}  // namespace Halcyra
