/*
 * Hands out texture regions for the pictures of a frame, from two stores. Most sprites go into the
 * atlas, each at three successive halvings, while large opaque ones and live textures get loose
 * textures of their own. BeginFrame has to come first: it creates the atlas that packed lookups
 * dereference, and advances the frame number that loose textures are stamped with. Find turns a
 * sprite's size on screen into a level, the number of halvings, and decodes only if the kept copy
 * is missing or too coarse.
 */
#include "engine/render/gl/Pictures.h"

#include <algorithm>

#include "engine/render/LiveTexture.h"

namespace Halcyra::Gl {
namespace {

constexpr Extent kSmallScreenAtlas{2048, 3072};
constexpr Extent kLargeScreenAtlas{4096, 4096};
// Plain filtering stays smooth up to this many texels to a pixel, counted by area.
constexpr float kMostTexelsPerPixel = 2.9f;
constexpr int kCoarsestLevel = 5;
constexpr float kLargestPackedBackdrop = 512 * 512;
constexpr size_t kLooseKept = 3;
constexpr float kPreparedTexelsPerFrame = 300'000;
constexpr float kPreparedShare = 0.7f;

float AreaOf(const Sprite& sprite) { return sprite.size.x * sprite.size.y; }

bool IsBackdrop(const Sprite& sprite) { return sprite.isOpaque && AreaOf(sprite) > kLargestPackedBackdrop; }

// How often a picture is halved.
int LevelFor(float texelArea, float pixelArea) {
  // A sprite of 512 by 512 texels on 128 by 128 pixels: 262144 exceeds 16384 * 2.9, about 47514,
  // and so does 65536, but 16384 does not, which gives level 2.
  int level = 0;
  for (; level < kCoarsestLevel && texelArea > pixelArea * kMostTexelsPerPixel; texelArea /= 4) ++level;
  return level;
}

// No one picture may take more than three quarters of the atlas each way.
int LevelThatFits(Vec2 size, Vec2 atlasSize) {
  int level = 0;
  for (Vec2 share = size / atlasSize; std::max(share.x, share.y) > 0.75f; share /= 2) ++level;
  return level;
}

Bitmap LoadAt(const Sprite& sprite, int level) {
  Bitmap bitmap = sprite.loadPixels();
  while (level-- > 0) bitmap = bitmap.Halved();
  return bitmap;
}

}  // namespace

void Pictures::BeginFrame(float pixelsPerCanvasUnit) {
  ++frame;
  screenLevel = LevelFor(1, pixelsPerCanvasUnit * pixelsPerCanvasUnit);
  // A large atlas is kept when the screen shrinks. Replacing a small one empties `packed` as well,
  // since its regions lie in the old texture.
  if (atlas && (screenLevel > 0 || atlas->Size().x > kSmallScreenAtlas.x)) return;

  GLint largest = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
  const Extent size = glm::min(screenLevel > 0 ? kSmallScreenAtlas : kLargeScreenAtlas, largest);
  if (atlas && atlas->Size() == size) return;
  atlas.emplace(size);
  ClearAtlas();
}

std::optional<Region> Pictures::Find(const Sprite* sprite, float pixelArea) {
  if (!sprite) return FindPacked(white, 0);
  const int level = LevelFor(AreaOf(*sprite), pixelArea);
  return IsBackdrop(*sprite) ? FindLoose(*sprite, level) : FindPacked(*sprite, level);
}

std::optional<Region> Pictures::Find(const Halcyra::LiveTexture& texture) {
  const CameraFrame latest = texture.Latest();
  const Extent size{latest.width, latest.height};
  // A frame with fewer pixels than its stated size needs would make the upload read past their
  // end.
  if (size.x <= 0 || size.y <= 0 || latest.pixels.size() < sizeof(Pixel) * size.x * size.y) return {};

  Loose* kept = Touch(texture.Id());
  if (!kept || kept->version != latest.serial) kept = &Store(texture.Id(), latest.serial, size, latest.pixels.data());
  return Region{kept->texture.Id()};
}

int Pictures::SteepnessOf(const Sprite& sprite) {
  constexpr int kSteepest = 255;
  // The entry starts at 255, so a picture whose loading throws counts as steepest from then on and
  // is not loaded again.
  const auto [found, isNew] = steepness.try_emplace(sprite.id, kSteepest);
  if (!isNew) return found->second;
  const Bitmap bitmap = sprite.loadPixels();
  const auto stepBetween = [](Pixel a, Pixel b) {
    const glm::ivec4 step = glm::abs(glm::ivec4(a) - glm::ivec4(b));
    return std::max({step.r, step.g, step.b, step.a});
  };
  const Extent size = bitmap.size;
  int steepest = 0;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const Pixel pixel = bitmap.At(x, y);
      // Beyond the edge lies nothing.
      if (x == 0 || y == 0 || x == size.x - 1 || y == size.y - 1) steepest = std::max(steepest, stepBetween(pixel, {}));
      if (x > 0) steepest = std::max(steepest, stepBetween(pixel, bitmap.At(x - 1, y)));
      if (y > 0) steepest = std::max(steepest, stepBetween(pixel, bitmap.At(x, y - 1)));
    }
  }
  return found->second = steepest;
}

void Pictures::ClearAtlas() {
  atlas->Clear();
  packed.clear();
}

void Pictures::Prepare(std::span<const Sprite* const> upcoming) {
  if (upcoming.empty()) return;
  // A different first sprite stands for a new list; with the same one, the work resumes where the
  // last call stopped.
  if (std::exchange(firstUpcoming, upcoming[0]->id) != upcoming[0]->id) preparedCount = 0;

  // The budget is checked before each sprite and counts texels at full size, so a call may
  // overshoot: after one of 512 by 512, a second still goes in.
  for (float texels = 0; preparedCount < upcoming.size() && texels < kPreparedTexelsPerFrame; ++preparedCount) {
    const Sprite& sprite = *upcoming[preparedCount];
    if (IsBackdrop(sprite) || atlas->UsedShare() > kPreparedShare) continue;
    FindPacked(sprite, screenLevel);
    texels += AreaOf(sprite);
  }
}

std::optional<Region> Pictures::FindPacked(const Sprite& sprite, int level) {
  const int finestThatFits = LevelThatFits(sprite.size, atlas->Size());
  // This also keeps the bounds of the clamp below in order, as std::clamp requires.
  level = std::max(level, finestThatFits);
  auto found = packed.find(sprite.id);
  if (found == packed.end() || found->second.finestLevel > level) {
    // What starts small tends to grow to its own size, and is spared a second decoding.
    Packed entry{std::clamp(screenLevel, finestThatFits, level)};
    Bitmap bitmap = LoadAt(sprite, entry.finestLevel);
    // With a screen level of 1 that fits and level 3 asked for, these become levels 1, 2 and 3. If
    // one finds no room, `packed` stays as it was and the caller must clear the atlas.
    for (Region& region : entry.regions) {
      const auto added = atlas->Add(bitmap);
      if (!added) return {};
      region = *added;
      bitmap = bitmap.Halved();
    }
    found = packed.insert_or_assign(sprite.id, entry).first;
  }
  const Packed& entry = found->second;
  return entry.regions[std::min<size_t>(level - entry.finestLevel, entry.regions.size() - 1)];
}

Region Pictures::FindLoose(const Sprite& sprite, int level) {
  Loose* kept = Touch(sprite.id);
  // A finer copy than the one asked for will do; only a coarser one means decoding again.
  if (!kept || kept->version > static_cast<uint64_t>(level)) {
    const Bitmap bitmap = LoadAt(sprite, level);
    kept = &Store(sprite.id, level, bitmap.size, bitmap.pixels.data());
  }
  return {kept->texture.Id()};
}

Pictures::Loose* Pictures::Touch(AssetId id) {
  // Of several, the last is the finest.
  const auto found = std::find_if(loose.rbegin(), loose.rend(), [id](const Loose& kept) { return kept.id == id; });
  if (found == loose.rend()) return nullptr;
  found->lastFrame = frame;
  return &*found;
}

Pictures::Loose& Pictures::Store(AssetId id, uint64_t version, Extent size, const void* pixels) {
  Loose* kept = Touch(id);
  if (!kept || kept->texture.Size() != size) {
    const auto oldest = std::min_element(loose.begin(), loose.end(),
                                         [](const Loose& a, const Loose& b) { return a.lastFrame < b.lastFrame; });
    // A texture touched in this frame may already have been handed out for drawing, so it stays,
    // even if the list then grows beyond its usual length.
    if (loose.size() >= kLooseKept && oldest->lastFrame != frame) loose.erase(oldest);
    loose.push_back({id, Texture(size), version, frame});
    kept = &loose.back();
  }
  kept->version = version;
  kept->texture.Write(Extent(0), size, pixels);
  return *kept;
}

}  // namespace Halcyra::Gl
