/*
 * Builds the vape's play screen, hidden, under the canvas, for the given skins.
 */
#pragma once

namespace Halcyra {
class SceneObject;
class UIGameplay;
struct DataTextureSkin;
}  // namespace Halcyra

namespace Halcyra::Content {

UIGameplay& BuildVapeScreen(SceneObject& canvas, const DataTextureSkin& catalogue);

}  // namespace Halcyra::Content
