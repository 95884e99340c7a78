/*
 * Does the work of entering and leaving the lobby and of entering play. Each override calls the
 * base class first, so Entered and Exited are raised before the lobby screen is switched or the
 * level starts.
 */
#include "game/core/states/GameActions.h"

#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/core/levels/LevelManager.h"
#include "game/screens/UiController.h"
#include "game/screens/UiMainLobby.h"

namespace Halcyra::FSM {

HalcyraFSMAction::HalcyraFSMAction(Halcyra::GameManager& gameManager, Common::FSMState& owner)
    : FSMAction(owner), gameManager(gameManager) {}

GameManager& HalcyraFSMAction::GameManager() const { return *gameManager; }

void LobbyAction::OnEnter() {
  Log::Info("OnEnter Lobby");
  HalcyraFSMAction::OnEnter();
  GameManager().uiController->UiMainLobby->Show(true);
  SoundManager::Instance()->PlayFxSound(SoundManager::GameSound::Lobby);
}

void LobbyAction::OnExit() {
  HalcyraFSMAction::OnExit();
  GameManager().uiController->UiMainLobby->Show(false);
}

void InGameAction::OnEnter() {
  Log::Info("OnEnter Ingame");
  HalcyraFSMAction::OnEnter();
  // The instance is set in the manager's OnWake, which must have run before this state is entered.
  LevelManager::Instance()->StartLevel();
}

}  // namespace Halcyra::FSM
