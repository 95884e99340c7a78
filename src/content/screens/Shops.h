#pragma once

namespace Halcyra {
class SceneObject;
struct DataTextureSkin;
namespace UI {
class UiController;
}
}  // namespace Halcyra

namespace Halcyra::Content {

// Gives the hub its five skin shops, with the cards of data/shops.json.
void BuildShops(SceneObject& screens, UI::UiController& hub, const DataTextureSkin& catalogue);
// Gives the hub the coin bar and the second hand, which lie above whichever shop is open.
void BuildShopOverlay(SceneObject& canvas, UI::UiController& hub);

}  // namespace Halcyra::Content
