/*
 * Puts a consent question at most once for each set of preferences and stores the answer as a
 * number. The question is marked as shown before it opens, so leaving it unanswered still counts.
 */
#include "game/ads/PopupGDPR.h"

#include "engine/storage/Preferences.h"

namespace Halcyra {
namespace {

constexpr const char* kShownKey = "showGDPR";
constexpr const char* kAnswerKey = "agreeGDPR";
constexpr int kAgreed = 1;
constexpr int kDeclined = 2;

}  // namespace

bool PopupGDPR::IsChecked() {
  if (Prefs().GetInt(kShownKey) == 1) return true;
  Prefs().SetInt(kShownKey, 1);
  Show(true);
  return false;
}

void PopupGDPR::OnClickAgree() { Answer(kAgreed); }

void PopupGDPR::OnClikNoAgree() { Answer(kDeclined); }

void PopupGDPR::Answer(int answer) {
  Prefs().SetInt(kAnswerKey, answer);
  Show(false);
}

}  // namespace Halcyra
