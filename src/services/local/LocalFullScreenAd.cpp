/*
 * Runs a full-screen ad from loading to closing, with at most one in stock. `Load` fills the stock
 * and `Show` takes from it, so the game has to load again after a showing. `Display` ties the
 * screen's callbacks to the events that the game hears.
 */
#include "services/local/LocalFullScreenAd.h"

#include <utility>

#include "services/local/TestAdScreen.h"

namespace Halcyra {

void LocalFullScreenAd::Load(const std::string& adUnitId) {
  source.Announce(kind, "load");
  if (IsReady(adUnitId)) {
    // An ad in stock answers at once, without another request.
    source.context.Post(loaded, stock->info);
  } else if (!std::exchange(isLoading, true)) {
    // While a request is under way, another `Load` starts none, and the one delivery answers for
    // both.
    source.Request(kind, [this, adUnitId](const auto& delivery) { Receive(adUnitId, delivery); });
  }
}

void LocalFullScreenAd::Receive(const std::string& adUnitId, const TestAdSource::Delivery& delivery) {
  isLoading = false;
  if (delivery.error) {
    source.context.Post(loadFailed, *delivery.error);
    // Returns with the stock as it was.
    return;
  }
  stock = Stock{{.networkName = TestAdSource::kNetworkName, .adUnitId = adUnitId, .revenue = TestAdSource::kRevenue},
                delivery.canDisplay};
  source.context.Post(loaded, stock->info);
}

void LocalFullScreenAd::Show(const std::string& adUnitId, std::optional<std::string> placement) {
  // The ad leaves the stock before the checks below, so a `Show` that fails for lack of a
  // displayable ad, or because the screen is already open, uses it up too.
  std::optional<Stock> ad = IsReady(adUnitId) ? std::exchange(stock, std::nullopt) : std::nullopt;
  if (!ad || !ad->canDisplay || source.screen.IsOpen()) {
    source.context.Post(displayFailed, ServiceError{"DisplayFailed", "The ad could not be displayed."});
    return;
  }
  ad->info.placement = std::move(placement);
  Display(ad->info);
}

void LocalFullScreenAd::Display(const AdInfo& info) {
  const std::string placement = info.placement.value_or("");
  TestAdScreen::Showing showing{.caption = caption};
  // The callbacks copy `info`, because the ad it refers to is a local of `Show` and is gone when
  // they run.
  showing.onTapped = [this, info] { source.context.Post(clicked, info); };
  showing.onClosed = [this, info, placement] {
    source.Announce(kind, "close", placement);
    source.context.Post(dismissed, info);
  };
  // Other kinds get no `onWatched`, so they cannot give a reward.
  if (kind == AdKind::Rewarded) {
    showing.onWatched = [this, placement] {
      source.Announce(kind, "reward", placement);
      source.context.Post(rewardReceived, AdReward{"Test reward", 1});
    };
  }

  source.Announce(kind, "show", placement);
  // Moves `showing` away, so its callbacks must be complete by now.
  source.screen.Open(std::move(showing));
  source.context.Post(displayed, info);
  source.context.Post(revenuePaid, info);
}

}  // namespace Halcyra
