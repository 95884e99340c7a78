#pragma once

#include "engine/core/Color.h"
#include "engine/render/Brush.h"
#include "engine/render/Visual.h"

namespace Halcyra {

// The base of what is drawn flat into its object's rectangle.
class Graphic : public Visual {
 public:
  Color color = kWhite;
  // It then blocks touches over its whole rectangle, however transparent it is.
  bool takesTouches = false;
  // For a graphic that is part of a model: it is drawn among the meshes, and hidden by those in front of it.
  bool isInModel = false;
  // Adds its light to what lies behind it.
  bool isAdditive = false;

  bool IsFlat() const final { return !isInModel; }
  bool CatchesTouch(Vec2 worldPoint) const override;

 protected:
  Brush BrushFor(const Sprite* sprite) const {
    return {sprite, color, isAdditive, isInModel ? Stratum::Model : Stratum::Interface};
  }
};

}  // namespace Halcyra
