#include "engine/render/gl/Atlas.h"

namespace Halcyra::Gl {
namespace {

constexpr int kShelfStep = 8;
// A picture would rather open a shelf than stand on one that is more than this much taller.
constexpr int kMostHeadroom = 2;

}  // namespace

std::optional<Region> Atlas::Add(const Bitmap& picture) {
  // Filtering at an edge must find the picture's own colours, not a neighbour's.
  const Bitmap bordered = picture.Bordered();
  Shelf* shelf = FindShelf(bordered.size);
  if (!shelf) return {};

  texture.Write(shelf->next, bordered.size, bordered.pixels.data());
  const Vec2 bottomLeft = shelf->next + Extent(1, 1 + picture.size.y);
  shelf->next.x += bordered.size.x;
  return Region{texture.Id(), bottomLeft / Vec2(Size()), Vec2(picture.size.x, -picture.size.y) / Vec2(Size())};
}

void Atlas::Clear() {
  shelves.clear();
  usedHeight = 0;
}

Atlas::Shelf* Atlas::FindShelf(Extent size) {
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves) {
    const bool fits = size.y <= shelf.height && shelf.next.x + size.x <= Size().x;
    if (fits && (!best || shelf.height < best->height)) best = &shelf;
  }

  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  const bool canOpen = usedHeight + height <= Size().y && size.x <= Size().x;
  if (!canOpen || (best && best->height <= height * kMostHeadroom)) return best;
  shelves.push_back({{0, usedHeight}, height});
  usedHeight += height;
  return &shelves.back();
}

}  // namespace Halcyra::Gl
