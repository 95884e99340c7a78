// The base of the screens and of most popups. There is no screen stack: each caller hides and shows what it needs.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/SceneObject.h"

namespace Halcyra {

class UICanvas : public Component {
 public:
  bool isDestroyWhenClosed = false;
  // Showing brings the screen in front of its siblings.
  bool isAutoSetSortingLayer = true;
  // Both stay assigned, and run at every show or hide, until they are replaced.
  Action ActionOpen;
  Action ActionClose;

  SceneObject& Rect() const { return Owner(); }
  bool IsShow() const { return isShow; }

  // Acts only on a change, except that a shown screen comes to the front again.
  virtual void Show(bool isShown, bool isHideMain = true);
  virtual void OnBackPressed() { Show(false); }

 protected:
  // Starts false even on an object that starts active.
  // Kept on purpose: the first hide of a screen that starts shown is no change, and so does nothing.
  bool isShow = false;

 private:
  void RunShowSteps();
  void RunHideSteps();
};

}  // namespace Halcyra
