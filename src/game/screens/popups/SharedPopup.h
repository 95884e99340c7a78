#pragma once

#include "game/foundation/Singleton.h"

namespace Halcyra::UI {

// The base of the popups that serve every screen. Each is made on first use, starts hidden by its own Hide, and then
// lasts for the whole run.
template <typename T>
class SharedPopup : public Singleton<T> {
 public:
  bool IsShow() const { return isShow; }
  void SetIsShow(bool value) { isShow = value; }

 protected:
  void OnWake() override {
    Singleton<T>::OnWake();
    // Asking while it is still active is what keeps it across scene loads.
    if (!this->isDestroy) T::Instance()->Init();
    if (!isShow) static_cast<T*>(this)->Hide();
  }

  void Activate() {
    isShow = true;
    this->Owner().SetActive(true);
  }

  bool isShow = false;
};

}  // namespace Halcyra::UI
