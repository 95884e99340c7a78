/*
 * Declares the consent service, which combines the player's saved answer with the age given in the
 * request and the scripted conditions.
 */
#pragma once

#include <optional>
#include <vector>

#include "services/ConsentService.h"
#include "services/local/LocalContext.h"

namespace Halcyra {

// Asks once, with a form, and remembers the answer.
class LocalConsent final : public ConsentService {
 public:
  explicit LocalConsent(LocalContext& context);

  ConsentStatus Status() const override;
  void Update(const ConsentRequest& request, ServiceCompletion completion) override;
  void LoadAndShowFormIfRequired(ServiceCompletion completion) override;
  // No answer yet counts as no.
  bool CanRequestAds() const override { return Answer().value_or(false); }

 private:
  std::optional<bool> Answer() const;
  void OnAnswered(bool hasConsented);

  LocalContext& context;
  Handle<SceneObject> form;
  std::vector<ServiceCompletion> waitingForAnswer;
  // Lasts for this run and is not saved, unlike the answer.
  bool isUpdated = false;
  // Replaced by each `Update`, whether or not that succeeds.
  bool isUnderAge = false;
};

}  // namespace Halcyra
