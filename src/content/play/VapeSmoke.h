#pragma once

namespace Halcyra {
class SceneObject;
class UIGameplayVape;
}  // namespace Halcyra

namespace Halcyra::Content {

// Builds the smoke of every kind of breath under `parent`, and hands it to the screen.
void BuildVapeSmoke(SceneObject& parent, UIGameplayVape& screen);

}  // namespace Halcyra::Content
