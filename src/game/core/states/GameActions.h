// What the game does as it enters and leaves each of its states.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/foundation/fsm/FSMAction.h"

namespace Halcyra {

class GameManager;

namespace FSM {

class HalcyraFSMAction : public Common::FSMAction {
 public:
  Event<> Entered;
  Event<> Exited;

  Halcyra::GameManager& GameManager() const;

  void OnEnter() override { Entered.Raise(); }
  void OnExit() override { Exited.Raise(); }

 protected:
  HalcyraFSMAction(Halcyra::GameManager& gameManager, Common::FSMState& owner);

 private:
  Handle<Halcyra::GameManager> gameManager;
};

class LobbyAction final : public HalcyraFSMAction {
 public:
  LobbyAction(Halcyra::GameManager& gameManager, Common::FSMState& owner) : HalcyraFSMAction(gameManager, owner) {}

  void OnEnter() override;
  void OnExit() override;
};

// Needs a LevelManager in the scene.
class InGameAction final : public HalcyraFSMAction {
 public:
  InGameAction(Halcyra::GameManager& gameManager, Common::FSMState& owner) : HalcyraFSMAction(gameManager, owner) {}

  void OnEnter() override;
};

class EndgameAction final : public HalcyraFSMAction {
 public:
  EndgameAction(Halcyra::GameManager& gameManager, Common::FSMState& owner) : HalcyraFSMAction(gameManager, owner) {}

 private:
  // Where a game with levels settles the result.
  void ProcessWinLose() {}
};

class ReviveAction final : public HalcyraFSMAction {
 public:
  ReviveAction(Halcyra::GameManager& gameManager, Common::FSMState& owner) : HalcyraFSMAction(gameManager, owner) {}
};

}  // namespace FSM
}  // namespace Halcyra
