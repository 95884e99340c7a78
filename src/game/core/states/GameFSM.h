// The states of a game that is played in levels. This game's flows do not use it.
#pragma once

#include "game/core/Enumerations.h"
#include "game/foundation/fsm/FSM.h"

namespace Halcyra {

class GameManager;

class GameFSM final : public Common::FSM {
 public:
  explicit GameFSM(GameManager& gameController);

  // The state last asked for, even one that does not exist.
  GameState CurrentGameState() const { return currentGameState; }
  void ChangeState(GameState state);

  Common::FSMState* LobbyGameState() const { return lobbyGameState; }
  Common::FSMState* InGameState() const { return inGameState; }
  Common::FSMState* EndGameState() const { return endGameState; }
  // Neither has been set up.
  Common::FSMState* ReviveGameState() const { return nullptr; }
  Common::FSMState* PreparationState() const { return nullptr; }

 private:
  GameState currentGameState = GameState::LOBBY;
  Common::FSMState* lobbyGameState;
  Common::FSMState* inGameState;
  Common::FSMState* endGameState;
};

}  // namespace Halcyra
