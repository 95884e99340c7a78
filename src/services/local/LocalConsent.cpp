/*
 * Decides whether ads may be requested, and asks the player if nothing else settles it. `Update`
 * must succeed before the form can appear, because `Status` reports an unanswered question as
 * required only after that. The player's answer is saved first, and then the waiting completions
 * are released.
 */
#include "services/local/LocalConsent.h"

#include <utility>

#include "services/local/SystemUi.h"

namespace Halcyra {
namespace {

constexpr float kButtonX = 230;

}  // namespace

LocalConsent::LocalConsent(LocalContext& context) : context(context) {
  const auto sheet = SystemUi::AddSheet(context.Canvas(), "ConsentForm", "May we show ads?",
                                        "Ads keep Halcyra free. You can play either way, but without them there are "
                                        "no videos to watch for rewards.");
  SystemUi::AddSheetButton(sheet, "btnRefuse", "No thanks", -kButtonX, [this] { OnAnswered(false); });
  SystemUi::AddSheetButton(sheet, "btnAccept", "Allow ads", kButtonX, [this] { OnAnswered(true); });
  form = sheet.layer;
}

// An answer counts as obtained even if it is a refusal, and even before any `Update`.
ConsentStatus LocalConsent::Status() const {
  if (Answer().has_value()) return ConsentStatus::Obtained;
  return isUpdated ? ConsentStatus::Required : ConsentStatus::Unknown;
}

void LocalConsent::Update(const ConsentRequest& request, ServiceCompletion completion) {
  // Set before the scripted error is checked, so the age applies even when the update fails.
  isUnderAge = request.isUnderAgeOfConsent;
  if (context.conditions.consent == ConsentAnswer::Error) {
    context.Complete(std::move(completion), ServiceError{"Unavailable", "The consent service did not answer."});
    return;
  }
  isUpdated = true;
  context.Complete(std::move(completion));
}

void LocalConsent::LoadAndShowFormIfRequired(ServiceCompletion completion) {
  // This includes the unknown status: without a successful `Update` the call completes with no
  // form and no error.
  if (Status() != ConsentStatus::Required) {
    context.Complete(std::move(completion));
    return;
  }
  // Several calls can wait for the same form, and one answer completes them all.
  waitingForAnswer.push_back(std::move(completion));
  form->BringToFront();
  form->SetActive(true);
}

// Age comes before the script, and the script before the saved answer: an under-age player is
// refused even where the script says granted. Empty means that nobody has answered yet.
std::optional<bool> LocalConsent::Answer() const {
  const ConsentAnswer scripted = context.conditions.consent;
  if (isUnderAge || scripted == ConsentAnswer::Refused) return false;
  if (scripted == ConsentAnswer::Granted) return true;
  return context.installation.hasConsented;
}

void LocalConsent::OnAnswered(bool hasConsented) {
  form->SetActive(false);
  context.installation.hasConsented = hasConsented;
  context.installation.Save();
  // The list is emptied before the loop, so a completion is not handed over again at the next
  // answer.
  for (ServiceCompletion& completion : std::exchange(waitingForAnswer, {})) context.Complete(std::move(completion));
}

}  // namespace Halcyra
