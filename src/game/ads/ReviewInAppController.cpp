/*
 * Chains two asynchronous steps: it requests the review information, then launches the flow with
 * it. Manager and operation are members because the callback needs them after ShowReview has
 * returned.
 */
#include "game/ads/ReviewInAppController.h"

#include "engine/core/Log.h"
#include "services/Services.h"

namespace Halcyra {

void ReviewInAppController::ShowReview(Action actionErorr) {
  reviewManager = Services::Current().review.CreateManager();
  playReviewInfoAsyncOperation = reviewManager->RequestReviewFlow();
  playReviewInfoAsyncOperation->completed.Add(this, [this, actionErorr](const ReviewOperation& request) {
    if (request.error) {
      actionErorr();
      Log::Info("Erro Review Inapp " + request.error->code);
    } else {
      reviewManager->LaunchReviewFlow(request.info);
    }
  });
}

}  // namespace Halcyra
