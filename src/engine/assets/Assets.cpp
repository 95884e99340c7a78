/*
 * Reads asset files through the source, turns them into sprites, sounds and models, and keeps each
 * under its path. Look-ups go through FindOrLoad, which runs a loader only on a miss; a loader
 * that throws leaves no entry, so the next request tries again. Bytes come in through ReadFile,
 * and failures leave through RejectAsset, which puts the path before the reason.
 */
#include "engine/assets/Assets.h"

#include <stdexcept>
#include <utility>

#include "engine/assets/DataFile.h"
#include "engine/assets/Model.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Errors.h"
#include "engine/core/Integrity.h"
#include "engine/platform/AssetSource.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"

namespace Halcyra {
namespace {

constexpr std::string_view kFontPath = "fonts/display.otf";
constexpr std::string_view kSlicedFolder = "sprites/";
constexpr std::string_view kSlicesPath = "sprites/slices.json";
constexpr std::string_view kDamagedPicture = "the picture is damaged, or is no PNG or JPEG file";

std::string StemOf(std::string_view path) {
  // Without a slash, rfind gives npos and npos + 1 wraps to 0, so the whole path is the name.
  // "sprites/logo.png" gives "logo".
  const std::string_view name = path.substr(path.rfind('/') + 1);
  return std::string(name.substr(0, name.rfind('.')));
}

template <typename Map, typename Loader>
auto& FindOrLoad(Map& loaded, std::string_view path, const Loader& load) {
  auto found = loaded.find(path);
  if (found == loaded.end()) found = loaded.emplace(path, load(std::string(path))).first;
  return *found->second;
}

}  // namespace

void RejectAsset(std::string_view path, std::string_view reason) {
  // Both may quote a damaged file.
  throw std::runtime_error(Printable(std::string(path) + ": " + std::string(reason)));
}

// ReadFile already runs in the initialiser list, which works because `source` is declared before
// `font`.
Assets::Assets(AssetSource& source) : source(source), font(Font::Load(ReadFile(kFontPath))) {
  if (!font) RejectAsset(kFontPath, "the font is damaged, or is no OpenType file");
}

Assets::~Assets() = default;

const Sprite* Assets::GetSprite(std::string_view path) {
  return &FindOrLoad(sprites, path, [this](const std::string& file) { return LoadSprite(file); });
}

const AudioClip* Assets::GetSound(std::string_view path) {
  return &FindOrLoad(sounds, path, [this](const std::string& file) {
    std::string bytes = ReadFile(file);
    if (!IsWholeOgg(bytes)) RejectAsset(file, "the sound is damaged, or is no Ogg file");
    try {
      return std::make_unique<AudioClip>(StemOf(file), std::move(bytes));
    } catch (const std::runtime_error&) {
      RejectAsset(file, "not an Ogg Vorbis sound that can be played");
    }
  });
}

Model& Assets::GetModel(std::string_view path) {
  return FindOrLoad(models, path, [](const std::string& file) { return std::make_unique<Model>(file); });
}

std::string Assets::ReadFile(std::string_view path) {
  std::optional<std::string> bytes;
  try {
    bytes = source.Read(std::string(path));
  } catch (const std::runtime_error& error) {
    RejectAsset(path, error.what());
  }
  if (!bytes) RejectAsset(path, "the asset is missing");
  return std::move(*bytes);
}

void Assets::Preload(std::string_view path) {
  if (path.ends_with(".ogg")) {
    const AudioClip* sound = GetSound(path);
    if (hasAudience) sound->Prepare();
  } else if (path.ends_with(".glb")) {
    GetModel(path);
  } else {
    // Any ending other than those above counts as a picture.
    preloadedSprites.push_back(GetSprite(path));
  }
}

std::unique_ptr<Sprite> Assets::LoadSprite(const std::string& path) {
  const auto header = Bitmap::ReadHeader(ReadFile(path));
  if (!header) RejectAsset(path, kDamagedPicture);

  // Only the header is needed now. The pixels are read and decoded when this loader is called,
  // which may be after LoadSprite has returned, so it holds its own copy of the path.
  const auto loadPixels = [this, path] {
    auto bitmap = Bitmap::Decode(ReadFile(path));
    if (!bitmap) RejectAsset(path, kDamagedPicture);
    bitmap->Premultiply();
    return std::move(*bitmap);
  };
  return std::make_unique<Sprite>(Sprite{header->size, BorderOf(path, header->size), header->isOpaque, loadPixels});
}

Insets Assets::BorderOf(const std::string& path, Vec2 size) {
  if (!path.starts_with(kSlicedFolder)) return {};
  if (!slices) slices = std::make_unique<DataFile>(DataFile::Load(kSlicesPath));
  const std::string name = StemOf(path);
  // Asked first because operator[] rejects a missing member, while a picture without an entry
  // simply has no border.
  if (!slices->Root().Has(name)) return {};

  const auto edges = slices->Root()[name].Items(4);
  // Each later edge may take only what the opposite one leaves: at a width of 100, a left edge of
  // 30 limits the third number to 70, so borders cannot overlap.
  const float left = edges[0].Float(0, size.x);
  const float bottom = edges[1].Float(0, size.y);
  return {left, bottom, edges[2].Float(0, size.x - left), edges[3].Float(0, size.y - bottom)};
}

}  // namespace Halcyra
