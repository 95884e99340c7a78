// The states of a game that is played in levels. This game's flows do not use it.
#pragma once

#include <memory>

#include "game/core/Enumerations.h"
#include "game/core/states/GameActions.h"
#include "game/foundation/fsm/FSM.h"

namespace Halcyra {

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
  Common::FSMState* ReviveGameState() const { return reviveGameState; }
  Common::FSMState* PreparationState() const { return preparationState; }

 private:
  GameState currentGameState = GameState::LOBBY;
  Common::FSMState* lobbyGameState;
  std::shared_ptr<Halcyra::FSM::LobbyAction> lobbyGameAction;
  Common::FSMState* inGameState;
  std::shared_ptr<Halcyra::FSM::InGameAction> inGameAction;
  Common::FSMState* endGameState;
  std::shared_ptr<Halcyra::FSM::EndgameAction> endGameAction;
  Common::FSMState* reviveGameState = nullptr;
  std::shared_ptr<Halcyra::FSM::ReviveAction> reviveGameAction;
  Common::FSMState* preparationState = nullptr;
};

}  // namespace Halcyra
