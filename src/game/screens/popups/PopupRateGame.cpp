/*
 * Runs the star prompt: a tap on a star sets the rating and swaps the no-thanks button for
 * confirm, and Confirm then either closes the popup or starts the review coroutine. The rating in
 * star links these steps, and Show puts it back to 0 whenever the popup opens. During the review
 * the shared waiting overlay blocks touches, and both it and the popup are hidden when the
 * coroutine ends.
 */
#include "game/screens/popups/PopupRateGame.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/SoundManager.h"
#include "game/screens/popups/WaitingCanvas.h"
#include "services/Services.h"

namespace Halcyra::UI {

void PopupRateGame::OnWake() {
  SharedPopup::OnWake();
  btnConfirm->clicked.Add(this, &PopupRateGame::Confirm);
  btnNoThanks->clicked.Add(this, &PopupRateGame::Hide);
}

void PopupRateGame::OnStart() {
  for (int i = 0; i < static_cast<int>(listBtnStar.size()); ++i) {
    listBtnStar.at(i)->clicked.Add(this, [this, i] { OnClickStar(i + 1); });
  }
  SetStars(0);
}

void PopupRateGame::Show() {
  Activate();
  OfferConfirm(false);
  SetStars(0);
}

void PopupRateGame::Confirm() {
  // Kept on purpose: only five stars start a review.
  if (star != kStarCount) {
    Hide();
    return;
  }
  StartRoutine(RequestForReview());
  SoundManager::Instance()->PlaySoundButton();
}

void PopupRateGame::Hide() {
  Owner().SetActive(false);
  SoundManager::Instance()->PlaySoundButton();
}

void PopupRateGame::OnClickStar(int count) {
  SetStars(count);
  SoundManager::Instance()->PlaySoundButton();
  OfferConfirm(true);
}

void PopupRateGame::SetStars(int count) {
  star = count;
  // With a count of 3, images 0 to 2 take the filled sprite at index 1, and the rest the empty one
  // at index 0.
  for (int i = 0; i < static_cast<int>(listImgStar.size()); ++i) {
    listImgStar.at(i)->sprite = listSprStar.at(i < count ? 1 : 0);
  }
}

void PopupRateGame::OfferConfirm(bool isOffered) {
  btnConfirm->Owner().SetActive(isOffered);
  btnNoThanks->Owner().SetActive(!isOffered);
}

// A failure ends the flow just as success does; the player has nothing to mend.
Routine PopupRateGame::RequestForReview() {
  WaitingCanvas::Instance()->Show("");
  reviewManager = Services::Current().review.CreateManager();
  std::shared_ptr<ReviewOperation> operation = reviewManager->RequestReviewFlow();
  while (!operation->isDone) co_await WaitFrame{};

  if (!operation->error) {
    playReviewInfo = operation->info;
    operation = reviewManager->LaunchReviewFlow(*playReviewInfo);
    while (!operation->isDone) co_await WaitFrame{};
    playReviewInfo.reset();
  }
  // Here operation is the launch if the request succeeded, otherwise the failed request, so one
  // check logs either failure.
  if (operation->error) Log::Info(operation->error->code);
  WaitingCanvas::Instance()->Hide();
  Owner().SetActive(false);
}

}  // namespace Halcyra::UI
