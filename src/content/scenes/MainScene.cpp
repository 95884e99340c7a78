/*
 * Defines the main scene as two functions: ListPreloads turns the catalogues into small loading
 * steps, and Build creates the managers, lights and interface. Build goes from data to screens:
 * the player data is created and filled first, then BuildInterface passes it to the screens, which
 * build themselves from what it holds. The UiController made along the way collects the screens
 * and covers, and is handed to the GameManager once the interface is complete.
 */
#include "content/scenes/MainScene.h"

#include <array>

#include "content/ads/AdObjects.h"
#include "content/items/Items.h"
#include "content/kit/Rehearse.h"
#include "content/kit/Spin.h"
#include "content/kit/Ui.h"
#include "content/play/PlayScreens.h"
#include "content/rewards/RewardCatalogue.h"
#include "content/rewards/RewardScreens.h"
#include "content/scenes/Notifications.h"
#include "content/scenes/Sounds.h"
#include "content/screens/Companions.h"
#include "content/screens/Lobby.h"
#include "content/screens/Popups.h"
#include "content/screens/Settings.h"
#include "content/screens/Shops.h"
#include "engine/assets/DataFile.h"
#include "engine/render/Light.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/OpacityGroup.h"
#include "game/ads/AdNotiBreak.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerDataManager.h"
#include "game/foundation/PrefabStorage.h"
#include "game/screens/UiController.h"

namespace Halcyra::Content {
namespace {

// Whatever these name is loaded behind the loading bar.
constexpr std::array kCatalogues{"data/sounds.json",    "data/guns.json",  "data/sabers.json",
                                 "data/rackets.json",   "data/vapes.json", "data/backgrounds.json",
                                 "data/companions.json"};

constexpr Vec3 kFillLightAngles{35, -30, 0};

// Backgrounds are left out: they are large, and a run shows few of them.
bool IsWorthPreloading(std::string_view path) {
  // Catalogues hold names and other texts besides paths, so the ending decides. It is the only
  // test: a background saved as .png would be preloaded too. The comparison is case-sensitive, so
  // .PNG does not count.
  return path.ends_with(".png") || path.ends_with(".glb") || path.ends_with(".ogg");
}

std::vector<SceneDefinition::Step> ListPreloads() {
  std::vector<SceneDefinition::Step> steps;
  for (const char* catalogue : kCatalogues) {
    // The steps run after this function has returned. Each one holds a share of the file, which
    // keeps the parsed data alive until the last step that reads from it is gone.
    auto file = std::make_shared<const DataFile>(DataFile::Load(catalogue));
    for (const DataValue& text : file->Root().AllTexts()) {
      // Each mention of a path makes a step of its own, so one that is named twice is listed
      // twice.
      if (IsWorthPreloading(text.String())) steps.emplace_back([file, text] { text.Preload(); });
    }
  }
  return steps;
}

void AddLights(SceneObject& scene, GameManager& manager) {
  // Light1 is stored as the scene object and DirectLight2 as the light component, hence the call
  // to Owner on just one of them.
  manager.Light1 = scene.AddChild("Light1").Add<Light>().Owner();
  manager.DirectLight2 = scene.AddChild("DirectLight2").Add<Light>();
  manager.DirectLight2->Owner().SetRotation(FromEuler(kFillLightAngles));
  manager.PointLight = scene.AddChild("PointLight");
  manager.PointLight->Add<Light>().kind = Light::Kind::Point;
}

void AddCovers(SceneObject& canvas, UI::UiController& hub) {
  const Ui ui;
  // Both covers are hidden scrims on the fade layer, which lifts them over the screens whatever
  // their place in the canvas.
  const auto cover = [&](std::string name) {
    return ui.Scrim(canvas, std::move(name)).With<SortingLayer>(Theme::kFadeOrder).With<TouchReceiver>().Hidden();
  };
  hub.fadingPanel = cover("fadingPanel").Tint(Theme::kInk).Add<OpacityGroup>();
  hub.Loading = cover("Loading");
  ui.Picture(*hub.Loading, "Spinner", "spinner").With<Spin>(1.0f);
}

UI::UiController& BuildInterface(SceneObject& scene, const PlayerDataManager& data) {
  SceneObject& canvas = scene.AddChild("Canvas");
  Canvas::AddTo(canvas, Theme::kMainOrder);
  auto& hub = canvas.Add<UI::UiController>();

  // A screen that is shown comes to the front of these, and so stays below the coin bar and the covers.
  SceneObject& screens = Ui().Group(canvas, "Screens");
  // The lobby is built first, as an argument, because the companions need the stage that it
  // returns: one of them stands there.
  BuildCompanions(screens, BuildLobby(screens, hub, data.DataTextureSkin), hub);
  BuildShops(screens, hub, data.DataTextureSkin);
  BuildPlayScreens(scene, screens, hub, data.DataTextureSkin);
  BuildSettings(screens, hub);
  BuildConsentPopup(screens);
  BuildRewardScreens(screens, data);

  BuildShopOverlay(canvas, hub);
  AddCovers(canvas, hub);
  hub.PopupAdNotiBreak = BuildAdBreakNotice(canvas);
  BuildOfflinePanel(canvas);
  return hub;
}

void Build(SceneObject& scene) {
  auto& manager = scene.AddChild("GameManager").Add<GameManager>();
  auto& data = scene.AddChild("PlayerDataManager").Add<PlayerDataManager>();
  // The order matters: the rewards refer to skins that this call loads, and BuildInterface below
  // reads both. A screen built earlier would find empty catalogues.
  LoadItems(data.DataTextureSkin);
  LoadRewards(data);
  // No screen shows these texts; reading them here refuses a broken file before play, as for the other catalogues.
  LoadNotifications();
  scene.AddChild("PrefabStorage").Add<PrefabStorage>();
  BuildSoundManager(scene.AddChild("SoundManager"));
  AddLights(scene, manager);
  manager.uiController = BuildInterface(scene, data);
  for (const auto build : {BuildDialog, BuildRatePopup, BuildWaitingOverlay}) Rehearse({"Popup", build}, scene);
}

}  // namespace

// Nothing is loaded or built by this call; the definition only carries the two functions for the
// scene system to run.
SceneDefinition MainScene() { return {ListPreloads, Build}; }

}  // namespace Halcyra::Content
