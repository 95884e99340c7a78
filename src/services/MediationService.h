#pragma once

#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "services/ServiceError.h"

namespace Halcyra {

struct AdInfo {
  std::string networkName;
  std::string adUnitId;
  std::optional<std::string> placement;
  double revenue = 0;  // In US dollars.
};

struct AdReward {
  std::string label;
  int amount = 0;
};

// What the ads of every format report.
class MediatedAd {
 public:
  Event<const AdInfo&> loaded;
  Event<const ServiceError&> loadFailed;
  Event<const AdInfo&> clicked;
  Event<const AdInfo&> revenuePaid;

  virtual ~MediatedAd() = default;
};

// Pauses the game from the show call until it is dismissed. A loaded ad is good for one show.
class FullScreenAd : public MediatedAd {
 public:
  Event<const AdInfo&> displayed;
  Event<const ServiceError&> displayFailed;
  Event<const AdReward&> rewardReceived;  // Rewarded ads only.
  Event<const AdInfo&> dismissed;

  virtual void Load(const std::string& adUnitId) = 0;
  virtual bool IsReady(const std::string& adUnitId) const = 0;
  virtual void Show(const std::string& adUnitId, std::optional<std::string> placement) = 0;
};

// Stands at the bottom centre of the screen. It is created hidden, and loads by itself.
class AnchoredAd : public MediatedAd {
 public:
  Event<const AdInfo&> expanded;
  Event<const AdInfo&> collapsed;

  virtual void Create(const std::string& adUnitId) = 0;
  virtual void SetBackgroundColor(Color color) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

class MediationService {
 public:
  Event<> initialised;

  virtual ~MediationService() = default;

  virtual void SetUserId(std::string id) = 0;
  virtual void Initialise() = 0;
  virtual std::string CountryCode() const = 0;

  virtual FullScreenAd& AppOpen() = 0;
  virtual FullScreenAd& Interstitial() = 0;
  virtual FullScreenAd& Rewarded() = 0;
  virtual AnchoredAd& Banner() = 0;
  virtual AnchoredAd& Rectangle() = 0;
};

}  // namespace Halcyra
