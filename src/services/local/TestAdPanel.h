#pragma once

#include <string>

#include "services/local/ServiceConditions.h"
#include "services/local/SystemUi.h"

namespace Halcyra {

// The face of every placeholder: a mark, the label "Test ad", and beneath it the caption, which is returned.
Text& AddTestAdCard(SceneObject& parent, SystemUi::Place place, Action onTapped);

// A placeholder that stands at the bottom of the safe area while the game goes on.
class TestAdPanel final {
 public:
  // A banner is a strip across the screen; its card stands on a background that starts clear.
  static constexpr Vec2 kStripSize{1080, 170};

  TestAdPanel(SceneObject& canvas, AdKind kind, Action onTapped);

  bool IsVisible() const { return layer->IsActiveSelf(); }
  void SetVisible(bool visible) { layer->SetActive(visible); }
  void SetCaption(std::string caption) { txtCaption->text = std::move(caption); }
  void SetBackgroundColor(Color color) { background->color = color; }

 private:
  Handle<SceneObject> layer;
  Handle<Image> background;
  Handle<Text> txtCaption;
};

}  // namespace Halcyra
