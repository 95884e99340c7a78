/*
 * Declares the builder that makes the settings screen for the hub.
 */
#pragma once

namespace Halcyra {
class SceneObject;
namespace UI {
class UiController;
}
}  // namespace Halcyra

namespace Halcyra::Content {

void BuildSettings(SceneObject& screens, UI::UiController& hub);

}  // namespace Halcyra::Content
