#pragma once

namespace Halcyra {
class SceneObject;
}

namespace Halcyra::Content {

// The resource template "SoundManager": six channels, and the clips of data/sounds.json.
void BuildSoundManager(SceneObject& root);

}  // namespace Halcyra::Content
