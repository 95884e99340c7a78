#pragma once

namespace Halcyra {

class AdNotiBreak;
class PopupGDPR;
class SceneObject;

namespace Content {

// Gives the engine the resource template "GameService".
void RegisterAdResources();
// For the start-up scene: the ad facade, the banner controller and the service start-up, which all outlive it.
void BuildAdObjects(SceneObject& scene);

// For the main scene's canvas. Both start hidden.
AdNotiBreak& BuildAdBreakNotice(SceneObject& canvas);
PopupGDPR& BuildConsentPopup(SceneObject& canvas);

}  // namespace Content
}  // namespace Halcyra
