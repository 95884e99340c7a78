#pragma once

#include "services/MediationService.h"
#include "services/local/LocalAnchoredAd.h"
#include "services/local/LocalFullScreenAd.h"

namespace Halcyra {

class LocalMediation final : public MediationService {
 public:
  explicit LocalMediation(TestAdSource& source)
      : context(source.context),
        appOpen(source, AdKind::AppOpen, "App-open placeholder"),
        interstitial(source, AdKind::Interstitial, "Interstitial placeholder"),
        rewarded(source, AdKind::Rewarded, "Watch to the end for your reward"),
        banner(source, AdKind::Banner, "Banner placeholder"),
        rectangle(source, AdKind::Rectangle, "Rectangle placeholder") {}

  // Test ads are the same for everybody.
  void SetUserId(std::string /*id*/) override {}
  void Initialise() override {
    context.Post([this] { initialised.Raise(); });
  }
  // The code that is set aside for "no country in particular".
  std::string CountryCode() const override { return "ZZ"; }

  FullScreenAd& AppOpen() override { return appOpen; }
  FullScreenAd& Interstitial() override { return interstitial; }
  FullScreenAd& Rewarded() override { return rewarded; }
  AnchoredAd& Banner() override { return banner; }
  AnchoredAd& Rectangle() override { return rectangle; }

 private:
  LocalContext& context;
  LocalFullScreenAd appOpen;
  LocalFullScreenAd interstitial;
  LocalFullScreenAd rewarded;
  LocalAnchoredAd banner;
  LocalAnchoredAd rectangle;
};

}  // namespace Halcyra
