#pragma once

#include <utility>

#include "engine/platform/AssetSource.h"
#include "hosts/web/PageValues.h"

namespace Halcyra {

// The files that page/assets.js has downloaded.
class WebAssets final : public AssetSource {
 public:
  explicit WebAssets(PageValue assets) : assets(std::move(assets)) {}

  std::optional<std::string> Read(const std::string& path) override {
    return OptionalText(assets.call<PageValue>("read", path));
  }
  bool HasArrived() const override { return assets["hasArrived"].as<bool>(); }

 private:
  PageValue assets;
};

}  // namespace Halcyra
