// Keeps the sprites and textures of the recent frames on the GPU, no finer than the screen shows them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/gl/Atlas.h"

namespace Halcyra {
class LiveTexture;
}

namespace Halcyra::Gl {

class Pictures {
 public:
  void BeginFrame(float pixelsPerCanvasUnit);

  // For a sprite that would cover this many pixels; a null sprite is plain white.
  // Nothing if the atlas is full: clear it then, and ask again for all that the frame needs.
  std::optional<Region> Find(const Sprite* sprite, float pixelArea);
  // Nothing until it has a picture.
  std::optional<Region> Find(const Halcyra::LiveTexture& texture);
  void ClearAtlas();
  // The largest step of 255 between neighbouring texels, and at the edges to the nothing beyond.
  int SteepnessOf(const Sprite& sprite);

  // Gets the next few of these ready, while there is room to spare.
  void Prepare(std::span<const Sprite* const> upcoming);

 private:
  // A sprite at one size, at half of that and at a quarter.
  struct Packed {
    int finestLevel = 0;
    std::array<Region, 3> regions;
  };

  // What is too large for the atlas, or keeps changing.
  struct Loose {
    AssetId id;
    Texture texture;
    uint64_t version;  // A sprite's level, or a texture's serial number.
    uint64_t lastFrame;
  };

  std::optional<Region> FindPacked(const Sprite& sprite, int level);
  Region FindLoose(const Sprite& sprite, int level);
  Loose* Touch(AssetId id);
  Loose& Store(AssetId id, uint64_t version, Extent size, const void* pixels);

  const Sprite white{.size = Vec2(1), .loadPixels = [] { return Bitmap(Extent(1), Pixel(255)); }};
  std::optional<Atlas> atlas;
  std::unordered_map<AssetId, Packed> packed;
  std::vector<Loose> loose;
  std::unordered_map<AssetId, int> steepness;
  uint64_t frame = 0;
  int screenLevel = 0;  // Of a sprite at its own size.
  AssetId firstUpcoming = AssetId::None;
  size_t preparedCount = 0;
};

}  // namespace Halcyra::Gl
