#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "services/ReviewService.h"

namespace Halcyra {

// Asks the store for its review flow and launches it. No flow uses it: the rate popup runs its own.
class ReviewInAppController final : public Component {
 public:
  // `actionErorr` runs if the request fails. How the flow itself ends is not read.
  void ShowReview(Action actionErorr);

 private:
  std::unique_ptr<ReviewManager> reviewManager;
  std::shared_ptr<ReviewOperation> playReviewInfoAsyncOperation;
};

}  // namespace Halcyra
