#pragma once

#include "game/core/Enumerations.h"
#include "game/core/levels/LevelConstraint.h"

namespace Halcyra {

// The player's way through the levels. Every change is saved at once.
class IDataLevel {
 public:
  virtual ~IDataLevel() = default;

  virtual Halcyra::LevelConstraint& LevelConstraint() = 0;
  virtual void SetLevelConstraint(Halcyra::LevelConstraint value) = 0;
  virtual void SetLevel(LevelType levelType, bool increment) = 0;
  virtual void SetLevel(LevelType levelType, int level) = 0;
  virtual void SetLevel(int buildIndex) = 0;
  // The scene of the present level, or LevelConstraint::kNoIndex.
  virtual int GetBuildIndex() = 0;
  virtual void IncreaseLevel() = 0;
  virtual void Save() = 0;
};

class ILevelInfo {
 public:
  virtual ~ILevelInfo() = default;

  virtual Halcyra::LevelType LevelType() const = 0;
  // The number that the player sees, which goes on growing when the levels start over.
  virtual int DisplayLevel() const = 0;
  virtual int GetCurrentLevel() const = 0;
};

class ILevelLoader {
 public:
  virtual ~ILevelLoader() = default;

  virtual void LoadLevel(IDataLevel& dataLevel) = 0;
};

// This game has no level scenes to load.
class HalcyraLevelLoader final : public ILevelLoader {
 public:
  void LoadLevel(IDataLevel& /*dataLevel*/) override {}
};

}  // namespace Halcyra
