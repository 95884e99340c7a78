#pragma once

namespace Halcyra {
class SceneObject;
}

namespace Halcyra::Content {

// The resource templates of the three shared popups. Each is a canvas of its own.
void BuildDialog(SceneObject& root);
void BuildRatePopup(SceneObject& root);
void BuildWaitingOverlay(SceneObject& root);

// The connectivity watchdog, with the panel that it shows.
void BuildOfflinePanel(SceneObject& canvas);

}  // namespace Halcyra::Content
