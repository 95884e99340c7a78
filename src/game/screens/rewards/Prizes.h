// What the reward screens share. A prize is a skin, or coins in its place if the player owns that skin.
#pragma once

#include <string_view>

#include "game/core/DataRewardEndGame.h"

namespace Halcyra {

class Image;
class Text;
struct Sprite;

// The layouts of the reward popup: a claim button, or a video and a close button.
enum class TypeDialogReward { LUCKY_WHEEL = 0, END_GAME = 1 };

namespace UI::Prizes {

bool IsOwned(const RewardEndGame& prize);
// The skin's icon, or the coins'.
const Sprite* IconOf(const RewardEndGame& prize);
// At its native size.
void ShowIcon(Image& image, const RewardEndGame& prize);
// The amount shows only if the prize is coins.
void Show(Image& image, Text& amount, const RewardEndGame& prize);
// Shows "+150".
void ShowGain(Text& label, int coins);

// A new skin is also equipped.
void Pay(const RewardEndGame& prize, std::string_view source);
void PayCoins(int coins, std::string_view source);

// Moves the end-game sequence on. It wraps round when the next win is counted.
void MoveToNextReward();
// Whether the win screen's one request for a rating was still to be made. It never is afterwards.
// The remote value that `configDefault` stands in for is read, but decides nothing.
bool UseUpRateRequest(int configDefault);

}  // namespace UI::Prizes
}  // namespace Halcyra
