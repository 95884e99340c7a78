#pragma once

#include "services/ReviewService.h"
#include "services/local/LocalContext.h"

namespace Halcyra {

// Shows a sheet that stands for the store's. Like the store, it fails offline, and on information that is stale.
class LocalReview final : public ReviewService {
 public:
  explicit LocalReview(LocalContext& context);

  std::unique_ptr<ReviewManager> CreateManager() override;

 private:
  class Manager;
  using Operation = std::shared_ptr<ReviewOperation>;

  Operation Request();
  Operation Launch(const ReviewInfo& info);
  void OnClickDone();
  void Finish(Operation operation, std::optional<ServiceError> error = {});

  LocalContext& context;
  Handle<SceneObject> sheet;
  Operation openLaunch;
  uint64_t tokenCount = 0;
  std::optional<uint64_t> unusedToken;
};

}  // namespace Halcyra
