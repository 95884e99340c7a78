// The store's in-app review. A routine can wait for an operation, or a listener can hear of its end:
//
//   reviewManager = Services::Current().review.CreateManager();
//   const auto request = reviewManager->RequestReviewFlow();
//   while (!request->isDone) co_await WaitFrame{};
//   if (!request->error) reviewManager->LaunchReviewFlow(request->info);
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Event.h"
#include "services/ServiceError.h"

namespace Halcyra {

// Good for one launch.
struct ReviewInfo {
  uint64_t token = 0;
};

struct ReviewOperation {
  bool isDone = false;
  std::optional<ServiceError> error;
  ReviewInfo info;  // What a successful request returns.
  Event<const ReviewOperation&> completed;
};

// Its operations run to their end even if it is dropped.
class ReviewManager {
 public:
  virtual ~ReviewManager() = default;

  virtual std::shared_ptr<ReviewOperation> RequestReviewFlow() = 0;
  // Done when the player has left the store's sheet.
  virtual std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

class ReviewService {
 public:
  virtual ~ReviewService() = default;

  virtual std::unique_ptr<ReviewManager> CreateManager() = 0;
};

}  // namespace Halcyra
