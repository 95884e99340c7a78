/*
 * Declares a full-screen ad that keeps at most one delivered ad in stock, tagged with the unit it
 * was loaded for, and answers for readiness from that stock.
 */
#pragma once

#include "services/MediationService.h"
#include "services/local/TestAdSource.h"

namespace Halcyra {

// Holds one ad at a time, whatever its unit.
class LocalFullScreenAd final : public FullScreenAd {
 public:
  LocalFullScreenAd(TestAdSource& source, AdKind kind, std::string caption)
      : source(source), kind(kind), caption(std::move(caption)) {}

  void Load(const std::string& adUnitId) override;
  // With stock for unit A, a question about unit B answers false, as does an empty stock.
  bool IsReady(const std::string& adUnitId) const override { return stock && stock->info.adUnitId == adUnitId; }
  void Show(const std::string& adUnitId, std::optional<std::string> placement) override;

 private:
  struct Stock {
    AdInfo info;
    bool canDisplay = false;
  };

  void Receive(const std::string& adUnitId, const TestAdSource::Delivery& delivery);
  void Display(const AdInfo& info);

  TestAdSource& source;
  AdKind kind;
  std::string caption;
  std::optional<Stock> stock;
  bool isLoading = false;
};

}  // namespace Halcyra
