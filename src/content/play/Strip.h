#pragma once

namespace Halcyra {
class SceneObject;
class ShopGameplay;
class SlidingPanel;
struct DataTextureSkin;
}  // namespace Halcyra

namespace Halcyra::Content {

// Makes `strip` a ShopGameplay whose rows scroll inside the panel, which must be its child and as high as it is.
ShopGameplay& BuildStrip(SceneObject& strip, SlidingPanel& panel, const DataTextureSkin& catalogue);
// For a strip that is never given rows, which would otherwise open as an empty sliver.
void AddComingSoon(ShopGameplay& strip);

}  // namespace Halcyra::Content
