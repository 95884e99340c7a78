// Loads the files of assets/ on first use and owns them until the run ends, so plain pointers to them are safe.
// A missing or malformed file throws std::runtime_error with one line that names it.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ambient.h"
#include "engine/core/Math.h"

namespace Halcyra {

class AssetSource;
class AudioClip;
class DataFile;
class Font;
class Model;
struct Sprite;

class Assets final : public Ambient<Assets> {
 public:
  // Set once the run has painted a picture. A run that nobody watches gains nothing by working ahead.
  bool hasAudience = false;
  // Every field of a data file that the run has asked for, as "data/guns.json: guns[0].model".
  std::set<std::string, std::less<>> askedFields;

  // Loads the font at once: painting, which needs it, could only report its loss, frame after frame.
  explicit Assets(AssetSource& source);
  ~Assets();

  // Paths are those inside assets/, with their ending: "sprites/logo.png", "models/guns/smg.glb".
  const Sprite* GetSprite(std::string_view path);
  const AudioClip* GetSound(std::string_view path);
  Model& GetModel(std::string_view path);
  Font& GetFont() const { return *font; }
  std::string ReadFile(std::string_view path);

  // Loads a picture, sound or model, and does ahead of time whatever would make its first frame late.
  void Preload(std::string_view path);
  // For the renderer, which does that work for pictures.
  std::span<const Sprite* const> PreloadedSprites() const { return preloadedSprites; }

 private:
  template <typename T>
  using ByPath = std::map<std::string, std::unique_ptr<T>, std::less<>>;

  std::unique_ptr<Sprite> LoadSprite(const std::string& path);
  Insets BorderOf(const std::string& path, Vec2 size);

  AssetSource& source;
  ByPath<Sprite> sprites;
  ByPath<AudioClip> sounds;
  ByPath<Model> models;
  std::unique_ptr<Font> font;
  std::unique_ptr<DataFile> slices;
  std::vector<const Sprite*> preloadedSprites;
};

// Throws std::runtime_error.
[[noreturn]] void RejectAsset(std::string_view path, std::string_view reason);

}  // namespace Halcyra
