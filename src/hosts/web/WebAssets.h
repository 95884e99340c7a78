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
  // What part of the main pack's bytes has arrived, if the server has told its size.
  std::optional<float> ArrivedShare() const {
    const PageValue share = assets["arrivedShare"];
    if (share.isNull()) return std::nullopt;
    return share.as<float>();
  }

 private:
  PageValue assets;
};

}  // namespace Halcyra
