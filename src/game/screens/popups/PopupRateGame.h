// Asks for one to five stars. Only five lead on to the store's review.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "game/screens/popups/SharedPopup.h"
#include "services/ReviewService.h"

namespace Halcyra {

class Button;
class Image;
struct Sprite;

namespace UI {

class PopupRateGame final : public SharedPopup<PopupRateGame> {
 public:
  static constexpr std::string_view kClassName = "Halcyra.UI.PopupRateGame";
  static constexpr SingletonAttribute kAttribute{"Popup/PopupRateGame", true};
  static constexpr int kStarCount = 5;

  Handle<Button> btnConfirm;
  Handle<Button> btnNoThanks;
  std::vector<Handle<Button>> listBtnStar;
  // The empty star, then the filled one.
  std::vector<const Sprite*> listSprStar;
  std::vector<Handle<Image>> listImgStar;

  void Show();
  void Confirm();
  void Hide();

 protected:
  void OnWake() override;
  void OnStart() override;

 private:
  void OnClickStar(int count);
  void SetStars(int count);
  void OfferConfirm(bool isOffered);
  Routine RequestForReview();

  int star = 0;
  std::unique_ptr<ReviewManager> reviewManager;
  std::optional<ReviewInfo> playReviewInfo;
};

}  // namespace UI
}  // namespace Halcyra
