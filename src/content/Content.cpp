/*
 * Fills the current engine's scene registry, so an engine must exist first, and a scene can load
 * only afterwards. RegisterSingleton takes the path from the component's own kAttribute and uses
 * it both as the resource key and as the template's name, so the two cannot drift apart.
 */
#include "content/Content.h"

#include "content/ads/AdObjects.h"
#include "content/scenes/MainScene.h"
#include "content/scenes/Sounds.h"
#include "content/scenes/StartUpScene.h"
#include "content/screens/Popups.h"
#include "game/core/SoundManager.h"
#include "game/screens/popups/PopupDialogCanvas.h"
#include "game/screens/popups/PopupRateGame.h"
#include "game/screens/popups/WaitingCanvas.h"

namespace Halcyra::Content {
namespace {

template <typename T>
void RegisterSingleton(ObjectTemplate::Builder build) {
  const std::string path(T::kAttribute.Name);
  Scenes::Current().AddResource(path, {path, std::move(build)});
}

}  // namespace

void Register() {
  // The order matters: App loads scene 0 at launch, so the start-up scene is added before the main
  // one.
  Scenes::Current().Add({.build = BuildStartUpScene});
  Scenes::Current().Add(MainScene());

  RegisterAdResources();
  RegisterSingleton<SoundManager>(BuildSoundManager);
  RegisterSingleton<UI::PopupDialogCanvas>(BuildDialog);
  RegisterSingleton<UI::PopupRateGame>(BuildRatePopup);
  RegisterSingleton<UI::WaitingCanvas>(BuildWaitingOverlay);
}

}  // namespace Halcyra::Content
