#pragma once

#include <optional>
#include <string>

namespace Halcyra {

// The read-only files of assets/, by their path inside it, such as "sprites/logo.png".
class AssetSource {
 public:
  virtual ~AssetSource() = default;

  // The file's bytes, or nothing if there is no such file. Throws std::runtime_error, with the reason, for one that is
  // there and cannot be read, or that is no asset such as a pipe or a huge file put in an asset's place.
  virtual std::optional<std::string> Read(const std::string& path) = 0;
  // False while only the start-up scene's files can be read and the rest is still on its way.
  virtual bool HasArrived() const = 0;
};

}  // namespace Halcyra
