// The small enumerations that several parts of the game share. Saved data holds their numbers, so those never change.
#pragma once

namespace Halcyra {

// A counter of the wallet.
enum class TypeItem { Coin = 0, Key = 1 };

// What a slot of the lucky wheel gives.
enum class TypeGift { GOLD = 0, MINI_CEW = 1, X5_GOLD = 2, SKIN = 4, PET = 5 };

// The ways to unlock a skin, as flags.
enum class TypeUnlockSkin { NONE = 0, SPIN = 2, COIN = 4, VIDEO = 8 };

constexpr TypeUnlockSkin operator|(TypeUnlockSkin a, TypeUnlockSkin b) {
  return static_cast<TypeUnlockSkin>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasFlag(TypeUnlockSkin flags, TypeUnlockSkin flag) { return (flags | flag) == flags; }

enum class LevelResult { NotDecided = 0, Win = 1, Lose = 2 };
enum class TypeSoundIngame { NONE = 0, PICK_COIN = 1, COLLECT_SPEED = 2 };
enum class GameState { LOBBY = 0, IN_GAME = 1, END_GAME = 2 };
enum class LevelType { Normal = 0 };
enum class TypeNoti { None = 0, Spin = 1, Open_App = 2 };

// Character skins.
enum class Skin { Plain, Red, Orange, Amber, Lime, Green, Mint, Cyan, Blue, Navy, Violet, Pink, Brown, Grey, Black };

inline constexpr int kSkinCount = static_cast<int>(Skin::Black) + 1;

}  // namespace Halcyra
