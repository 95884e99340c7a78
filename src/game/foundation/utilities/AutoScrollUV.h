#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Halcyra {

class MeshRenderer;

inline namespace Utilities {

// Scrolls a texture offset of its renderer's own material.
class AutoScrollUV final : public Component {
 public:
  size_t targetMaterialSlot = 0;
  std::string propertyName = "_MainTex";
  // Texture units a second.
  Vec2 scrollSpeed{0};

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  Handle<MeshRenderer> renderer;
  Vec2 offset{0};
};

}  // namespace Utilities
}  // namespace Halcyra
