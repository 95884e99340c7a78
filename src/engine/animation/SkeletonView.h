#pragma once

#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace Halcyra {

class Skeleton;

// Plays a skeleton's loop without end, with the skeleton's origin at its object's pivot.
class SkeletonView final : public Graphic {
 public:
  // Replaces what was shown and starts the loop again, also for the same skeleton. Null shows nothing.
  void SetSkeleton(std::shared_ptr<const Skeleton> value);
  const Skeleton* GetSkeleton() const { return skeleton.get(); }
  float LoopTime() const { return time; }

  void Draw(DrawList& list, const PaintState& state) const override;

 protected:
  void OnAnimate() override;

 private:
  std::shared_ptr<const Skeleton> skeleton;
  float time = 0;
  // Kept between frames only for the room that they hold.
  mutable std::vector<Mat4> pose;
  mutable std::vector<SpriteVertex> deformed;
};

}  // namespace Halcyra
