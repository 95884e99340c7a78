/*
 * Runs a state machine of its own on top of a launched game and watches the effects of each state:
 * level starts, log lines, sound and the lobby screen. A counting level stands in for a real one,
 * so entering a level only raises a number.
 */
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/levels/LevelManager.h"
#include "game/core/states/GameActions.h"
#include "game/core/states/GameFSM.h"
#include "support/GameTest.h"

namespace Halcyra {
namespace {

using testing::Contains;
using testing::EndsWith;

class CountedLevel final : public LevelManager {
 public:
  int starts = 0;

  void StartLevel() override { ++starts; }
};

class GameFSMTest : public GameTest {
 protected:
  void SetUp() override {
    LaunchToLobby();
    // The running game switches the log off, and the tests below look for lines in it.
    Log::SetEnabled(true);
    level = GameManager::Instance()->Owner().Add<CountedLevel>();
  }

  Handle<CountedLevel> level;
};

TEST_F(GameFSMTest, RunsFromTheLobbyThroughALevelAndBack) {
  GameFSM machine(*GameManager::Instance());
  machine.ChangeState(GameState::LOBBY);
  machine.ChangeState(GameState::IN_GAME);
  // Changing to the state that is already current enters it again, hence two starts.
  machine.ChangeState(GameState::IN_GAME);
  EXPECT_EQ(level->starts, 2);
  machine.ChangeState(GameState::END_GAME);

  // No state is set up for 5. The number is taken over, but the machine stays in the actions of
  // END_GAME and logs the problem.
  machine.ChangeState(GameState{5});
  EXPECT_EQ(machine.CurrentGameState(), GameState{5});
  EXPECT_EQ(machine.currentState, machine.EndGameState());
  EXPECT_THAT(player.host.diagnostics.LogLines(), Contains(EndsWith("5 has not been set up.")));

  // Listeners hear of the lobby before it shows.
  int entries = 0;
  auto& lobby = dynamic_cast<FSM::LobbyAction&>(*machine.LobbyGameState()->GetActions().at(0));
  lobby.Entered.Add([&] {
    ++entries;
    Play("expect hidden UiMainLobby \n mark");
  });
  machine.ChangeState(GameState::LOBBY);
  EXPECT_EQ(entries, 1);
  Play("expect visible UiMainLobby \n within 2 line sound bgMusic loop *");
}

TEST_F(GameFSMTest, ALevelKeepsItsFirstResult) {
  level->SetResult(LevelResult::Lose);
  player.Step();
  // The Lose from SetResult does not bind the level. The first EndGame decides, and the later one
  // is only logged.
  level->EndGame(LevelResult::Win);
  level->EndGame(LevelResult::Lose);
  EXPECT_EQ(level->Result(), LevelResult::Win);
  EXPECT_THAT(player.host.diagnostics.LogLines(),
              Contains(EndsWith("ended with result $Win but another request for result $Lose is still being sent!")));
}

}  // namespace
}  // namespace Halcyra
