/*
 * Plays a banner network whose views share one strip. A view loads through the test source and
 * works out its own visibility, then has the network pick the newest visible view for the strip.
 * Taps on the strip travel the other way, to that same view. Events reach the game through the
 * main thread queue.
 */
#include "services/local/LocalBannerNetwork.h"

#include <utility>

#include "engine/core/MainThreadQueue.h"

namespace Halcyra {
namespace {

// Paid events carry whole millionths: 0.5 of a unit is sent as 500000.
constexpr double kMicrosPerUnit = 1e6;

}  // namespace

// Visible when it has something to display and is not hidden. A new view is not hidden, so it
// appears when its ad arrives, without a call to `Show`.
class LocalBannerNetwork::View final : public BannerView {
 public:
  const std::string adUnitId;

  View(LocalBannerNetwork& network, std::string adUnitId) : adUnitId(std::move(adUnitId)), network(network) {}

  bool IsVisible() const { return isVisible; }

  void Load(const BannerRequest& request) override {
    response = TestAdSource::kNetworkName;
    for (const auto& extra : request.extras) response += ", " + extra.first + "=" + extra.second;
    network.source.Announce(AdKind::Collapsible, "load");
    network.source.Request(AdKind::Collapsible, Callback<const TestAdSource::Delivery&>(this, &View::Receive));
  }

  void Show() override { SetHidden(false); }
  void Hide() override { SetHidden(true); }

  // Hiding comes first, so that the strip passes to the next visible view. The object itself stays
  // in the network's list until `CreateView` finds that it is no longer alive.
  void Destroy() override {
    Hide();
    Retire();
  }

  void OnTapped() {
    Post([this] { clicked.Raise(); });
    const Action onClosed{this, [this] { Post([this] { fullScreenContentClosed.Raise(); }); }};
    if (network.source.OpenAdvertiserPage(onClosed)) Post([this] { fullScreenContentOpened.Raise(); });
  }

 private:
  // Being its owner, the view takes whatever is still queued with it when it is destroyed.
  void Post(LocalContext::Work work) { MainThreadQueue::Current().Post({this, std::move(work)}); }

  void Receive(const TestAdSource::Delivery& delivery) {
    // A later load can also take the ad away: if its delivery cannot be displayed, `Refresh` hides
    // the view.
    canDisplay = delivery.canDisplay;
    Post([this, error = delivery.error] { error ? loadFailed.Raise(*error) : loaded.Raise(response); });
    Refresh();
  }

  void SetHidden(bool value) {
    isHidden = value;
    Refresh();
  }

  void Refresh() {
    // Past this line the visibility is known to be wrong, so flipping it is enough.
    if (isVisible == (canDisplay && !isHidden)) return;
    isVisible = !isVisible;
    network.source.Announce(AdKind::Collapsible, isVisible ? "show" : "hide");
    // Must follow the change of `isVisible`, which `TopView` reads.
    network.RefreshStrip();
    // A view counts one impression in its life. Hiding and showing it, or loading it again, adds
    // no other.
    if (isVisible && !std::exchange(isCounted, true)) CountImpression();
  }

  void CountImpression() {
    Post([this] { impressionRecorded.Raise(); });
    Post([this] { paid.Raise({static_cast<int64_t>(TestAdSource::kRevenue * kMicrosPerUnit), "USD"}); });
  }

  LocalBannerNetwork& network;
  std::string response;
  bool canDisplay = false;
  bool isHidden = false;
  bool isVisible = false;
  bool isCounted = false;
};

LocalBannerNetwork::LocalBannerNetwork(TestAdSource& source)
    : source(source), strip(source.context.Canvas(), AdKind::Collapsible, [this] {
        // A tap can find no view, hence the check.
        if (View* view = TopView()) view->OnTapped();
      }) {
  strip.SetBackgroundColor(SystemUi::kMist);
}

LocalBannerNetwork::~LocalBannerNetwork() = default;

// The strip has one size, which is the only one on offer.
Handle<BannerView> LocalBannerNetwork::CreateView(const std::string& adUnitId, Vec2 /*size*/) {
  // Views are freed here and not in `Destroy`, which runs inside the view itself.
  std::erase_if(views, [](const auto& view) { return !view->IsAlive(); });
  // The views are held by pointer, so they keep their addresses when the list grows or is purged.
  return *views.emplace_back(std::make_unique<View>(*this, adUnitId));
}

LocalBannerNetwork::View* LocalBannerNetwork::TopView() const {
  // Goes from newest to oldest.
  for (auto view = views.rbegin(); view != views.rend(); ++view) {
    if ((*view)->IsVisible()) return view->get();
  }
  return nullptr;
}

void LocalBannerNetwork::RefreshStrip() {
  const View* top = TopView();
  strip.SetVisible(top != nullptr);
  if (top) strip.SetCaption("Unit " + top->adUnitId);
}

}  // namespace Halcyra
