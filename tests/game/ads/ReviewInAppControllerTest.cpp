/*
 * Asks for an in-app review through the game's controller and through the review service itself,
 * and checks when the sheet shows and when the error path runs.
 */
#include "game/ads/ReviewInAppController.h"
#include "support/ServicesTest.h"

namespace Halcyra {
namespace {

using Review = ServicesTest;

TEST_F(Review, ControllerLaunchesTheSheetOrRunsItsErrorAction) {
  Launch();
  auto& controller = GameWorld().Build("Review", nullptr, {}).Add<ReviewInAppController>();
  int failures = 0;
  // Offline comes first and fails once. The count must still be 1 after the online round, so
  // success does not run the error action.
  for (const bool isOnline : {false, true}) {
    host.phone.isOnline = isOnline;
    controller.ShowReview([&failures] { ++failures; });
    Step(2);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(IsShown("ReviewSheet"), isOnline);
  }
  EXPECT_THAT(host.diagnostics.LogLines(), testing::Contains("Erro Review Inapp StoreUnreachable"));
}

TEST_F(Review, LaunchEndsWithTheSheetAndUsesUpItsInformation) {
  Launch();
  const auto manager = Services::Current().review.CreateManager();
  const auto request = manager->RequestReviewFlow();
  Step();
  const auto launch = manager->LaunchReviewFlow(request->info);
  Wait(1);
  EXPECT_FALSE(launch->isDone);
  Tap(OnSystemLayer("ReviewSheet", "btnDone"));
  // The information was used up by the first launch, so a second one ends with an error and opens
  // no sheet.
  const auto again = manager->LaunchReviewFlow(request->info);
  Step();
  EXPECT_TRUE(launch->isDone && !launch->error);
  EXPECT_TRUE(again->isDone && again->error);
  EXPECT_FALSE(IsShown("ReviewSheet"));
}

}  // namespace
}  // namespace Halcyra
