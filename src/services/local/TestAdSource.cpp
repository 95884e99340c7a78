/*
 * Decides whether a requested test ad is delivered, reports the outcome after a fixed delay, and
 * opens the advertiser's page on the shared screen.
 */
#include "services/local/TestAdSource.h"

#include "services/ConsentService.h"
#include "services/local/TestAdScreen.h"

namespace Halcyra {

TestAdSource::TestAdSource(LocalContext& context, const ConsentService& consent)
    : context(context), screen(TestAdScreen::AddTo(context.Canvas())), consent(consent) {}

void TestAdSource::Request(AdKind kind, std::function<void(const Delivery&)> deliver) {
  // Decide runs during the capture, so consent and supply count as they are at the request, not
  // half a second later.
  context.After(kLoadSeconds, [deliver = std::move(deliver), delivery = Decide(kind)] { deliver(delivery); });
}

bool TestAdSource::OpenAdvertiserPage(Action onClosed) {
  if (screen.IsOpen()) return false;
  screen.Open({.caption = "The advertiser's page", .onClosed = std::move(onClosed)});
  return true;
}

void TestAdSource::Announce(AdKind kind, std::string_view action, std::string_view placement) const {
  context.conditions.adEvent.Raise(kind, action, placement);
}

TestAdSource::Delivery TestAdSource::Decide(AdKind kind) const {
  // Consent is checked first, so its error wins even when the supply is NoFill.
  if (!consent.CanRequestAds()) return {.error = ServiceError{"NoConsent", "The player has not agreed to ads."}};
  const AdSupply supply = context.conditions.SupplyOf(kind);
  if (supply == AdSupply::NoFill) return {.error = ServiceError{"NoFill", "There is no ad to show."}};
  // NoShow gives a delivery with no error that cannot be displayed.
  return {.canDisplay = supply == AdSupply::Fill};
}

}  // namespace Halcyra
