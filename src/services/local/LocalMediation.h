#pragma once

#include <string>
#include <utility>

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

  // A real service sends it with its requests, so that its reports and reward callbacks name the player. Test ads
  // are the same for everybody, so here it is only kept.
  void SetUserId(std::string id) override { userId = std::move(id); }
  const std::string& UserId() const { return userId; }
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
  std::string userId;
  LocalFullScreenAd appOpen;
  LocalFullScreenAd interstitial;
  LocalFullScreenAd rewarded;
  LocalAnchoredAd banner;
  LocalAnchoredAd rectangle;
};

}  // namespace Halcyra
