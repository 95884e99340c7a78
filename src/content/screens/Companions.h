#pragma once

namespace Halcyra {

class SceneObject;

namespace UI {
class UiController;
}

namespace Content {

// Stands the companion in the lobby's empty rectangle `lobbyStage`, and gives the hub her picker.
void BuildCompanions(SceneObject& canvas, SceneObject& lobbyStage, UI::UiController& hub);

}  // namespace Content
}  // namespace Halcyra
