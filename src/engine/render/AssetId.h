#pragma once

#include <cstdint>

namespace Halcyra {

// Tells a renderer's caches one picture or mesh from another. An address would not do: a later run may reuse it.
enum class AssetId : uint64_t { None };

inline AssetId NewAssetId() {
  static uint64_t count = 0;
  return static_cast<AssetId>(++count);
}

}  // namespace Halcyra
