#pragma once

namespace Halcyra {
class SceneObject;
struct DataTextureSkin;
namespace UI {
class UiController;
}
}  // namespace Halcyra

namespace Halcyra::Content {

// Gives the hub its lobby and the first hand. Returns the empty stage on which the companion stands.
SceneObject& BuildLobby(SceneObject& screens, UI::UiController& hub, const DataTextureSkin& catalogue);

}  // namespace Halcyra::Content
