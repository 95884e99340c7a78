/*
 * Plays a store review on the device: a request hands out a token, a launch spends it and opens
 * the sheet, and the Done button completes that launch. Each manager only forwards to the one
 * LocalReview, so all of them share its token, its sheet and its open launch.
 */
#include "services/local/LocalReview.h"

#include <utility>

#include "engine/platform/Phone.h"
#include "services/local/SystemUi.h"

namespace Halcyra {

// Holds a plain reference, so it must not be used once the LocalReview is gone.
class LocalReview::Manager final : public ReviewManager {
 public:
  explicit Manager(LocalReview& review) : review(review) {}

  Operation RequestReviewFlow() override { return review.Request(); }
  Operation LaunchReviewFlow(const ReviewInfo& info) override { return review.Launch(info); }

 private:
  LocalReview& review;
};

LocalReview::LocalReview(LocalContext& context) : context(context) {
  const auto built =
      SystemUi::AddSheet(context.Canvas(), "ReviewSheet", "Thank you!",
                         "In a store's edition you would write your review here. This one sends nothing.");
  SystemUi::AddSheetButton(built, "btnDone", "Done", 0, [this] { OnClickDone(); });
  sheet = built.layer;
}

std::unique_ptr<ReviewManager> LocalReview::CreateManager() { return std::make_unique<Manager>(*this); }

LocalReview::Operation LocalReview::Request() {
  auto operation = std::make_shared<ReviewOperation>();
  if (Platform::Current().phone.IsInternetReachable()) {
    // A new request replaces the unused token: after requests 1 and 2, launching with 1 is stale
    // and launching with 2 opens the sheet.
    unusedToken = operation->info.token = ++tokenCount;
    Finish(operation);
  } else {
    Finish(operation, ServiceError{"StoreUnreachable", "The store cannot be reached."});
  }
  return operation;
}

LocalReview::Operation LocalReview::Launch(const ReviewInfo& info) {
  auto operation = std::make_shared<ReviewOperation>();
  if (openLaunch) {
    Finish(operation, ServiceError{"AlreadyOpen", "A review is already under way."});
  } else if (unusedToken != info.token) {
    Finish(operation, ServiceError{"StaleInformation", "The review information is no longer valid."});
  } else {
    // Once spent, the token cannot open a second review, which needs a new request.
    unusedToken.reset();
    openLaunch = operation;
    sheet->BringToFront();
    sheet->SetActive(true);
  }
  return operation;
}

void LocalReview::OnClickDone() {
  sheet->SetActive(false);
  // The exchange empties openLaunch, or the next launch would be refused as already open.
  if (openLaunch) Finish(std::exchange(openLaunch, nullptr));
}

void LocalReview::Finish(Operation operation, std::optional<ServiceError> error) {
  // The lambda shares ownership, so the operation lives until this has run. Its fields are set
  // before the event, so listeners see a finished operation.
  context.Post([operation = std::move(operation), error = std::move(error)] {
    operation->error = error;
    operation->isDone = true;
    operation->completed.Raise(*operation);
  });
}

}  // namespace Halcyra
