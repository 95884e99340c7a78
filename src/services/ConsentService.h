#pragma once

#include <string_view>

#include "services/ServiceError.h"

namespace Halcyra {

enum class ConsentStatus { Unknown, Required, Obtained };

constexpr std::string_view ToString(ConsentStatus status) {
  if (status == ConsentStatus::Unknown) return "Unknown";
  return status == ConsentStatus::Required ? "Required" : "Obtained";
}

struct ConsentRequest {
  bool isUnderAgeOfConsent = false;
};

// Answers every request.
class ConsentService {
 public:
  virtual ~ConsentService() = default;

  virtual ConsentStatus Status() const = 0;
  virtual void Update(const ConsentRequest& request, ServiceCompletion completion) = 0;
  // Completes once the player has answered, or straight away if there is nothing to ask.
  virtual void LoadAndShowFormIfRequired(ServiceCompletion completion) = 0;
  virtual bool CanRequestAds() const = 0;
};

}  // namespace Halcyra
