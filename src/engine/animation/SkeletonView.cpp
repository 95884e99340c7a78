/*
 * Advances a looping clock on each animation step and, when drawing, poses the shared skeleton at
 * that time and deforms its parts one after another through a single reused vertex buffer.
 */
#include "engine/animation/SkeletonView.h"

#include <cmath>
#include <utility>

#include "engine/assets/Skeleton.h"
#include "engine/scene/SceneObject.h"

namespace Halcyra {

void SkeletonView::SetSkeleton(std::shared_ptr<const Skeleton> value) {
  skeleton = std::move(value);
  time = 0;
}

void SkeletonView::Draw(DrawList& list, const PaintState& state) const {
  if (!skeleton) return;
  skeleton->Pose(time, pose);
  for (const Skeleton::Part& part : skeleton->Parts()) {
    part.Deform(pose, deformed);
    list.AddTriangles(BrushFor(part.PictureAt(time)), state, Owner().WorldMatrix(), deformed, part.indices);
  }
}

void SkeletonView::OnAnimate() {
  // With a loop of 2 s, 1.9 plus a frame of 0.2 wraps to 0.1.
  if (skeleton) time = std::fmod(time + FrameTime(), skeleton->LoopSeconds());
}

}  // namespace Halcyra
