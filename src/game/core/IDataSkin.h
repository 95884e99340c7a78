#pragma once

#include "game/core/TypeEquipment.h"

namespace Halcyra {

// The equipped skin of an item that has none.
inline constexpr int kNoSkin = -1;

// A skin shop's view of the saved data.
class IDataSkin {
 public:
  virtual int GetIdEquipSkin(TypeEquipment type) const = 0;
  virtual void SetIdEquipSkin(TypeEquipment type, int id) = 0;
  // Also equips it.
  virtual void SetUnlockSkin(TypeEquipment type, int id) = 0;
  // Rewarded videos watched towards a skin.
  virtual int GetVideoSkinCount(TypeEquipment type, int id) const = 0;
  virtual void SetVideoSkinCount(TypeEquipment type, int id, int number) = 0;

 protected:
  ~IDataSkin() = default;
};

}  // namespace Halcyra
