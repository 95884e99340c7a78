#pragma once

#include "engine/scene/Component.h"
#include "game/core/Enumerations.h"

namespace Halcyra {

// The base of what runs one level. This game has none.
class LevelManager : public Component {
 public:
  static Handle<LevelManager> Instance() { return instance; }

  LevelResult Result() const { return result; }
  void SetResult(LevelResult value) { result = value; }

  virtual void StartLevel() = 0;
  // The first result stands.
  virtual void EndGame(LevelResult levelResult);

 protected:
  void OnWake() override { instance = this; }
  void OnStart() override { SetUpLevelEnvironment(); }
  virtual void SetUpLevelEnvironment() { ResetLevelState(); }
  virtual void ResetLevelState() { result = LevelResult::NotDecided; }

 private:
  static inline Handle<LevelManager> instance;

  LevelResult result = LevelResult::NotDecided;
};

}  // namespace Halcyra
