/*
 * Builds the light saber and electric racket play screens under a canvas and returns them switched
 * off.
 */
#pragma once

namespace Halcyra {
class SceneObject;
class UIGameplay;
struct DataTextureSkin;
}  // namespace Halcyra

namespace Halcyra::Content {

UIGameplay& BuildSaberScreen(SceneObject& canvas, const DataTextureSkin& catalogue);
UIGameplay& BuildRacketScreen(SceneObject& canvas, const DataTextureSkin& catalogue);

}  // namespace Halcyra::Content
