#pragma once

namespace Halcyra {
class SceneObject;
}

namespace Halcyra::Content {

// The loader with its overlay, and the ad layer. In a browser only the start-up pack has arrived by now.
void BuildStartUpScene(SceneObject& scene);

}  // namespace Halcyra::Content
