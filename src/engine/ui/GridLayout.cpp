/*
 * Places the active children row by row, then sets the height from their count.
 */
#include "engine/ui/GridLayout.h"

#include "engine/scene/SceneObject.h"

namespace Halcyra {

void GridLayout::Arrange() {
  Require(columns > 0, "a grid needs a column");
  constexpr Vec2 kTopCentre{0.5f, 1};
  const Vec2 pitch = cellSize + spacing;
  // Three columns with a pitch of 110 have centres at -110, 0 and 110.
  const Vec2 firstCentre{-pitch.x * static_cast<float>(columns - 1) / 2, -padding - cellSize.y / 2};

  int count = 0;
  for (const auto& child : Owner().Children()) {
    if (!child->IsActiveSelf()) continue;
    const Vec2 cell(count % columns, -(count / columns));
    child->SetAnchors(kTopCentre, kTopCentre);
    child->SetSizeDelta(cellSize);
    // The pivot term keeps the cell centred for any pivot.
    child->SetAnchoredPosition(firstCentre + cell * pitch + (child->Pivot() - 0.5f) * cellSize);
    ++count;
  }

  // Rounds up: 7 children in 3 columns take 3 rows.
  const int rows = (count + columns - 1) / columns;
  const float height = glm::max(static_cast<float>(rows) * pitch.y - spacing.y, 0.0f) + 2 * padding;
  Owner().SetSizeDelta({Owner().SizeDelta().x, height});
}

}  // namespace Halcyra
