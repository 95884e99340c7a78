#pragma once

#include "engine/scene/Component.h"

namespace Halcyra::inline Utilities {

// Puts its object away a set time after each enabling.
class AutoDestructor final : public Component {
 public:
  enum class TypeDestroy { Disable = 0, PutToPool = 1, Destroy = 2 };

  float timeDestroy = 1.5f;
  TypeDestroy typeDestroy = TypeDestroy::Disable;

  void AutoDestroy();

 protected:
  void OnEnable() override { CallAfter(timeDestroy, {this, &AutoDestructor::AutoDestroy}); }
  void OnDisable() override { CancelAllCalls(); }
};

}  // namespace Halcyra::inline Utilities
