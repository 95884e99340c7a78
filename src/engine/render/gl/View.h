// The orthographic camera, as the passes need it.
#pragma once

#include "engine/render/DrawList.h"

namespace Halcyra::Gl {

inline constexpr Rect kWholeView{Vec2(-1), Vec2(1)};
// Pixels of the screen to one of the haze, each way.
inline constexpr int kHazeCoarseness = 4;

// The factors that take a point of the world to clip space.
inline Vec3 WorldToClip(const DrawList::Contents& contents) {
  // In world units, both before and behind the canvas. Sixteen bits of depth then tell a tenth of a canvas unit apart.
  constexpr float kFarthest = 24;
  return {1.0f / contents.view.max, 1 / kFarthest};
}

// An area of the world as the part of clip space that it covers, perhaps empty.
inline Rect AreaInView(const DrawList::Contents& contents, const Rect& area) {
  const Rect shown = area.Intersection(contents.view);
  return shown.IsEmpty() ? Rect::Nowhere() : Rect{shown.min / contents.view.max, shown.max / contents.view.max};
}

inline Extent ViewportSize(const DrawList::Contents& contents) {
  return glm::max(glm::round(contents.viewport.Size()), 1.0f);
}

}  // namespace Halcyra::Gl
