// Loads the files of assets/ on first use and owns them until the run ends, so plain pointers to them are safe.
// A missing or malformed file throws std::runtime_error with one line that names it.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ambient.h"

namespace Halcyra {

class AssetSource;
class AudioClip;
class Model;
struct Sprite;

class Assets final : public Ambient<Assets> {
 public:
  explicit Assets(AssetSource& source);
  ~Assets();

  // Paths are those inside assets/, with their ending: "sprites/logo.png", "models/guns/smg.glb".
  const Sprite* GetSprite(std::string_view path);
  const AudioClip* GetSound(std::string_view path);
  Model& GetModel(std::string_view path);
  std::string ReadFile(std::string_view path);

  // Loads a picture, sound or model, and does ahead of time whatever its first use would cost a frame.
  void Preload(std::string_view path);

 private:
  AssetSource& source;
};

}  // namespace Halcyra
