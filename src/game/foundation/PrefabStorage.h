#pragma once

#include "engine/scene/Component.h"

namespace Halcyra {

// Marks the main scene's object under which idle pooled objects wait.
class PrefabStorage final : public Component {
 public:
  // Empty if the scene has none.
  static Handle<PrefabStorage> Instance();

 protected:
  void OnWake() override { instance = this; }

 private:
  static inline Handle<PrefabStorage> instance;
};

}  // namespace Halcyra
