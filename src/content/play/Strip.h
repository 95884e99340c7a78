#pragma once

namespace Halcyra {
class SceneObject;
class ShopGameplay;
class SlidingPanel;
struct DataTextureSkin;
}  // namespace Halcyra

namespace Halcyra::Content {

// Makes `strip` a ShopGameplay whose rows scroll inside the panel, which must be its child and as high as it is.
// Open, the panel covers what is drawn in `lane`, which lies where the strip does.
ShopGameplay& BuildStrip(SceneObject& strip, SlidingPanel& panel, SceneObject& lane, const DataTextureSkin& catalogue);
// For a strip that is never given rows, which would otherwise open as an empty sliver.
void AddComingSoon(ShopGameplay& strip);

}  // namespace Halcyra::Content
