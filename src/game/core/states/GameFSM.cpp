#include "game/core/states/GameFSM.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "game/core/states/GameActions.h"

namespace Halcyra {
namespace {

using FSM::EndgameAction;
using FSM::InGameAction;
using FSM::LobbyAction;

template <typename StateAction>
Common::FSMState* AddStateWith(Common::FSM& machine, GameState id, GameManager& gameManager) {
  Common::FSMState* state = machine.AddState(static_cast<int>(id));
  state->AddAction(std::make_shared<StateAction>(gameManager, *state));
  return state;
}

}  // namespace

GameFSM::GameFSM(GameManager& gameController)
    : FSM("Game FSM"),
      lobbyGameState(AddStateWith<LobbyAction>(*this, GameState::LOBBY, gameController)),
      inGameState(AddStateWith<InGameAction>(*this, GameState::IN_GAME, gameController)),
      endGameState(AddStateWith<EndgameAction>(*this, GameState::END_GAME, gameController)) {}

void GameFSM::ChangeState(GameState state) {
  currentGameState = state;
  switch (state) {
    case GameState::LOBBY:
      return ChangeToState(lobbyGameState);
    case GameState::IN_GAME:
      return ChangeToState(inGameState);
    case GameState::END_GAME:
      return ChangeToState(endGameState);
  }
  Log::Error(fmt::format("{} has not been set up.", static_cast<int>(state)));
}

}  // namespace Halcyra
