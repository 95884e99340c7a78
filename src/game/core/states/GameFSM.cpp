/*
 * Builds a state machine with lobby, play and end states, one action for each, and turns a
 * GameState value into a move to the matching state. All three are created in the constructor, so
 * ChangeState only has to pick one.
 */
#include "game/core/states/GameFSM.h"

#include <fmt/core.h>

#include "engine/core/Log.h"

namespace Halcyra {
namespace {

using FSM::EndgameAction;
using FSM::InGameAction;
using FSM::LobbyAction;

template <typename StateAction>
std::shared_ptr<StateAction> AddActionTo(Common::FSMState& state, GameManager& gameManager) {
  auto action = std::make_shared<StateAction>(gameManager, state);
  state.AddAction(action);
  return action;
}

}  // namespace

// Members are initialised in the order of their declaration, so each state must stay declared
// ahead of the action that dereferences it.
GameFSM::GameFSM(GameManager& gameController)
    : FSM("Game FSM"),
      lobbyGameState(AddState(static_cast<int>(GameState::LOBBY))),
      lobbyGameAction(AddActionTo<LobbyAction>(*lobbyGameState, gameController)),
      inGameState(AddState(static_cast<int>(GameState::IN_GAME))),
      inGameAction(AddActionTo<InGameAction>(*inGameState, gameController)),
      endGameState(AddState(static_cast<int>(GameState::END_GAME))),
      endGameAction(AddActionTo<EndgameAction>(*endGameState, gameController)) {}

void GameFSM::ChangeState(GameState state) {
  // Set before the move, so code that runs during it already reads the new value.
  currentGameState = state;
  switch (state) {
    case GameState::LOBBY:
      return ChangeToState(lobbyGameState);
    case GameState::IN_GAME:
      return ChangeToState(inGameState);
    case GameState::END_GAME:
      return ChangeToState(endGameState);
  }
  // Each case returns, so only a value without a case gets here, and no move is made for it.
  Log::Error(fmt::format("{} has not been set up.", static_cast<int>(state)));
}

}  // namespace Halcyra
