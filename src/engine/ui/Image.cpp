/*
 * Turns an image widget into one quad or a grid of up to nine cells for the draw list. Draw picks
 * the area, then describes each axis by its own Cuts: KeepBorders adds lines at the sprite's
 * borders, and Trim shortens the axis for a partial fill. If either axis ends up with more than
 * two cuts, DrawGrid crosses the columns with the rows; otherwise a single quad will do.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace Halcyra {
namespace {

// The lines that cut a picture along one axis: where each lies in the rectangle, and where in the sprite.
class Cuts {
 public:
  static constexpr size_t kMost = 4;

  struct Cut {
    float position;
    float uv;
  };

  Cuts(float from, float to) : cuts{{{from, 0}, {to, 1}}} {}

  // Borders that the rectangle has no room for are drawn smaller.
  void KeepBorders(float first, float last, float spriteLength, float scale) {
    if (first + last == 0) return;
    const Cut from = cuts[0];
    const Cut to = cuts[1];
    count = 1;
    // The uv keeps the border's true share of the sprite, while the position uses the scaled
    // width. Borders of 20 in a sprite 100 long, on a rectangle from 0 to 200 at scale 1, give
    // positions 0, 20, 180, 200 and uv 0, 0.2, 0.8, 1.
    if (first > 0) cuts[count++] = {from.position + first * scale, first / spriteLength};
    if (last > 0) cuts[count++] = {to.position - last * scale, 1 - last / spriteLength};
    cuts[count++] = to;
  }

  // Keeps what lies between two shares of the length.
  void Trim(float fromShare, float toShare) {
    // Both ends are worked out before the cuts are overwritten. Cuts at 0, 20, 180, 200 trimmed to
    // the shares 0 and 0.5 become 0, 20, 100, and the last gets uv 0.5.
    const Cut from = At(fromShare);
    const Cut to = At(toShare);
    const Cuts whole = *this;
    count = 0;
    cuts[count++] = from;
    for (size_t i = 1; i + 1 < whole.count; ++i) {
      // The strict comparisons drop a cut that falls on a new end, where it would only add a cell
      // of no size.
      if (whole[i].position > from.position && whole[i].position < to.position) cuts[count++] = whole[i];
    }
    cuts[count++] = to;
  }

  size_t Count() const { return count; }
  const Cut& operator[](size_t index) const { return cuts[index]; }

 private:
  Cut At(float share) const {
    const float position = glm::mix(cuts[0].position, cuts[count - 1].position, share);
    size_t next = 1;
    while (next + 1 < count && cuts[next].position < position) ++next;
    const Cut& before = cuts[next - 1];
    const Cut& after = cuts[next];
    return {position, glm::mix(before.uv, after.uv, (position - before.position) / (after.position - before.position))};
  }

  std::array<Cut, kMost> cuts;
  size_t count = 2;
};

Rect Fitted(const Rect& room, Vec2 shape) {
  const Vec2 scales = room.Size() / shape;
  // The tighter axis sets the scale: a shape of 200 by 100 in a room of 100 by 100 has scales 0.5
  // and 1, and comes out 100 by 50.
  const Vec2 half = shape * (std::min(scales.x, scales.y) / 2);
  return {room.Centre() - half, room.Centre() + half};
}

// One scale for both axes, so that a corner stays round.
float BorderScale(const Insets& border, Vec2 room) {
  const Vec2 needed{border.left + border.right, border.bottom + border.top};
  // The max keeps each scale at 1 or below, so borders shrink but never grow. Borders that need 60
  // in a room of 40 get 40 / 60, about 0.67.
  const Vec2 scales = room / glm::max(needed, room);
  return std::min(scales.x, scales.y);
}

void DrawGrid(DrawList& list, const Brush& brush, const PaintState& state, const Mat4& toWorld, const Cuts& columns,
              const Cuts& rows) {
  std::array<SpriteVertex, Cuts::kMost * Cuts::kMost> vertices;
  std::array<uint16_t, (Cuts::kMost - 1) * (Cuts::kMost - 1) * 6> indices{};
  size_t vertexCount = 0;
  size_t indexCount = 0;
  for (size_t row = 0; row < rows.Count(); ++row) {
    for (size_t column = 0; column < columns.Count(); ++column) {
      const size_t here = vertexCount++;
      vertices[here] = {{columns[column].position, rows[row].position}, {columns[column].uv, rows[row].uv}};
      if (row == 0 || column == 0) continue;
      // Rows run upwards from the lowest y, so the previous row lies below. With four columns,
      // vertex 5 closes its cell with the triangles 0, 1, 5 and 0, 5, 4.
      const size_t below = here - columns.Count();
      for (const size_t corner : {below - 1, below, here, below - 1, here, here - 1}) {
        indices[indexCount++] = static_cast<uint16_t>(corner);
      }
    }
  }
  list.AddTriangles(brush, state, toWorld, {vertices.data(), vertexCount}, {indices.data(), indexCount});
}

}  // namespace

void Image::SetNativeSize() {
  if (!sprite) return;
  SceneObject& object = Owner();
  // With both anchors at one point, the size delta alone sets the size.
  object.SetAnchors(object.AnchorMin(), object.AnchorMin());
  object.SetSizeDelta(sprite->size);
}

void Image::Draw(DrawList& list, const PaintState& state) const {
  const Rect area = sprite && keepsAspect ? Fitted(Owner().LocalRect(), sprite->size) : Owner().LocalRect();
  const float amount = fill == Fill::None ? 1 : Clamp01(fillAmount);
  // An empty area must stop here, since BorderScale divides by its size. The negated comparison
  // also holds for NaN.
  if (area.IsEmpty() || !(amount > 0) || color.a <= 0) return;

  Cuts columns(area.min.x, area.max.x);
  Cuts rows(area.min.y, area.max.y);
  if (sprite) {
    const Insets& border = sprite->border;
    const float scale = BorderScale(border, area.Size());
    columns.KeepBorders(border.left, border.right, sprite->size.x, scale);
    rows.KeepBorders(border.bottom, border.top, sprite->size.y, scale);
  }
  // Trimming comes after the borders, so a partial fill cuts the finished picture off instead of
  // squeezing its borders. FromTop with an amount of 0.25 keeps the shares 0.75 to 1.
  if (fill == Fill::FromLeft) columns.Trim(0, amount);
  if (fill == Fill::FromBottom) rows.Trim(0, amount);
  if (fill == Fill::FromTop) rows.Trim(1 - amount, 1);

  const Mat4& toWorld = Owner().WorldMatrix();
  if (columns.Count() > 2 || rows.Count() > 2) {
    DrawGrid(list, BrushFor(sprite), state, toWorld, columns, rows);
  } else {
    list.AddQuad(BrushFor(sprite), state, toWorld,
                 {{columns[0].position, rows[0].position}, {columns[1].position, rows[1].position}},
                 {{columns[0].uv, rows[0].uv}, {columns[1].uv, rows[1].uv}});
  }
}

bool Image::CoversView(const DrawList& list, const PaintState& state) const {
  // A partial or aspect-fitted picture may leave some of the rectangle bare, so it never claims to
  // cover the view.
  return fill == Fill::None && !keepsAspect &&
         list.IsCoveredBy(BrushFor(sprite), state, Owner().WorldMatrix(), Owner().LocalRect());
}

}  // namespace Halcyra
