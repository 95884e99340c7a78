#pragma once

#include "services/MediationService.h"
#include "services/local/TestAdPanel.h"
#include "services/local/TestAdSource.h"

namespace Halcyra {

// Each appearance is one paid impression. Asked to show when it has nothing to display, it loads again.
class LocalAnchoredAd final : public AnchoredAd {
 public:
  LocalAnchoredAd(TestAdSource& source, AdKind kind, std::string caption);

  void Create(const std::string& adUnitId) override;
  void SetBackgroundColor(Color color) override { panel.SetBackgroundColor(color); }
  void Show() override;
  void Hide() override;

 private:
  enum class State { Uncreated, Empty, Loading, Ready };

  void Load();
  void Receive(const TestAdSource::Delivery& delivery);
  void Refresh();
  void OnTapped();

  TestAdSource& source;
  AdKind kind;
  TestAdPanel panel;
  AdInfo info{.networkName = TestAdSource::kNetworkName, .revenue = TestAdSource::kRevenue};
  State state = State::Uncreated;
  bool isWanted = false;
};

}  // namespace Halcyra
