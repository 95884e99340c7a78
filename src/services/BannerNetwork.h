#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "services/ServiceError.h"
#include "services/TextPairs.h"

namespace Halcyra {

struct AdValue {
  int64_t micros = 0;  // Millionths of the currency's unit.
  std::string currencyCode;
};

struct BannerRequest {
  TextPairs extras;
};

// One banner at the bottom of the screen. Once loaded it shows by itself, unless it has been hidden.
class BannerView : public Object {
 public:
  Event<const std::string&> loaded;  // With the network's response, as text.
  Event<const ServiceError&> loadFailed;
  Event<const AdValue&> paid;
  Event<> impressionRecorded;
  Event<> clicked;
  Event<> fullScreenContentOpened;
  Event<> fullScreenContentClosed;

  virtual void Load(const BannerRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Empties its handles. It sends no more events, not even those already on their way.
  virtual void Destroy() = 0;
};

// Owns the views that it creates.
class BannerNetwork {
 public:
  virtual ~BannerNetwork() = default;

  // For a banner as wide as the screen in its present orientation, in canvas units.
  virtual Vec2 AnchoredAdaptiveSize() const = 0;
  virtual Handle<BannerView> CreateView(const std::string& adUnitId, Vec2 size) = 0;
};

}  // namespace Halcyra
