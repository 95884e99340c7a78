#pragma once

namespace Halcyra {
class SceneObject;
struct DataTextureSkin;
namespace UI {
class UiController;
}
}  // namespace Halcyra

namespace Halcyra::Content {

// Adds the play screens and the suggest popup to the canvas, hidden. Ties each screen to the hub and to its skin shop,
// which the hub must already have. Adds the live camera and the shake detector to the scene. The catalogue must
// outlive the scene.
void BuildPlayScreens(SceneObject& scene, SceneObject& canvas, UI::UiController& hub, const DataTextureSkin& catalogue);

}  // namespace Halcyra::Content
