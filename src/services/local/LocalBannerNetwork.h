#pragma once

#include <memory>
#include <vector>

#include "services/BannerNetwork.h"
#include "services/local/TestAdPanel.h"
#include "services/local/TestAdSource.h"

namespace Halcyra {

// Its views all lie in the same place, so one strip stands for them: it shows the newest that is visible.
class LocalBannerNetwork final : public BannerNetwork {
 public:
  explicit LocalBannerNetwork(TestAdSource& source);
  ~LocalBannerNetwork() override;

  Vec2 AnchoredAdaptiveSize() const override { return TestAdPanel::kStripSize; }
  Handle<BannerView> CreateView(const std::string& adUnitId, Vec2 size) override;

 private:
  class View;

  View* TopView() const;
  void RefreshStrip();

  TestAdSource& source;
  TestAdPanel strip;
  std::vector<std::unique_ptr<View>> views;  // Oldest first.
};

}  // namespace Halcyra
