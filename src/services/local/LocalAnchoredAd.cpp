/*
 * Runs an ad that stays in one place, from loading to display. `Create` and `Show` start loads,
 * and `Receive` turns a delivery into a state. `Refresh` then compares that state with the game's
 * wish and moves the panel, so a `Show` during loading takes effect when the ad arrives.
 */
#include "services/local/LocalAnchoredAd.h"

namespace Halcyra {

LocalAnchoredAd::LocalAnchoredAd(TestAdSource& source, AdKind kind, std::string caption)
    : source(source), kind(kind), panel(source.context.Canvas(), kind, [this] { OnTapped(); }) {
  panel.SetCaption(std::move(caption));
}

void LocalAnchoredAd::Create(const std::string& adUnitId) {
  info.adUnitId = adUnitId;
  Load();
}

void LocalAnchoredAd::Show() {
  isWanted = true;
  // Before `Create` there is no unit to load, and during a load a second request would be
  // superfluous.
  if (state == State::Empty) Load();
  Refresh();
}

void LocalAnchoredAd::Hide() {
  isWanted = false;
  Refresh();
}

void LocalAnchoredAd::Load() {
  state = State::Loading;
  source.Announce(kind, "load");
  source.Request(kind, [this](const auto& delivery) { Receive(delivery); });
}

void LocalAnchoredAd::Receive(const TestAdSource::Delivery& delivery) {
  // A delivery without an error may still have nothing to display. It is reported as loaded, but
  // the next `Show` loads again.
  state = delivery.canDisplay ? State::Ready : State::Empty;
  if (delivery.error) {
    source.context.Post(loadFailed, *delivery.error);
  } else {
    source.context.Post(loaded, info);
  }
  Refresh();
}

void LocalAnchoredAd::Refresh() {
  const bool isVisible = isWanted && state == State::Ready;
  // Repeated calls to `Show` stop here, so they do not pay for the same appearance twice.
  if (isVisible == panel.IsVisible()) return;
  panel.SetVisible(isVisible);
  source.Announce(kind, isVisible ? "show" : "hide");
  if (isVisible) source.context.Post(revenuePaid, info);
}

void LocalAnchoredAd::OnTapped() {
  source.context.Post(clicked, info);
  if (source.OpenAdvertiserPage([this] { source.context.Post(collapsed, info); })) source.context.Post(expanded, info);
}

}  // namespace Halcyra
