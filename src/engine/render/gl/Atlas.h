#pragma once

#include <optional>
#include <vector>

#include "engine/render/gl/Gl.h"

namespace Halcyra::Gl {

// Where a picture lies in a texture.
struct Region {
  GLuint texture = 0;
  Vec2 origin{0, 1};  // Of the picture's bottom left corner. Rows are stored top first.
  Vec2 scale{1, -1};
};

// Many pictures in one texture, so that one call draws them all. They stand on shelves of similar heights.
class Atlas {
 public:
  explicit Atlas(Extent size) : texture(size) {}

  Extent Size() const { return texture.Size(); }
  float UsedShare() const { return static_cast<float>(usedHeight) / static_cast<float>(Size().y); }

  // Nothing if there is no room.
  std::optional<Region> Add(const Bitmap& picture);
  void Clear();

 private:
  struct Shelf {
    Extent next;
    int height;
  };

  Shelf* FindShelf(Extent size);

  Texture texture;
  std::vector<Shelf> shelves;
  int usedHeight = 0;
};

}  // namespace Halcyra::Gl
