// The course of play, which is the same for all five items: making and destroying the model, the touch gates, the
// empty dialog, refill and boost, the skin swap, zooming and turning. An item screen fills in the hooks below.
#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/scene/Template.h"
#include "game/play/UIGameplay.h"

namespace Halcyra {

class InputModes;
class Tween;
enum class LightPreset;

class UIGameplayItem : public UIGameplay {
 public:
  // For a screen whose player chooses between touching and shaking; otherwise empty.
  Handle<InputModes> inputModes;

  void StartGame() final;
  void EndGame() final;

  // A press that begins while the screen is busy is ignored for its whole length. One that was accepted is paused
  // while it is busy, and its release always ends it.
  void OnInputDown() override;
  void OnInputHolding() override;
  void OnInputUp() override;
  void OnEnergyOver() override;
  // The item has something again. An empty dialog that is still up has lost its reason, and goes without its refill,
  // which would take back what a boost has just paid for.
  void OnRefilled() override;

  // The caption of the dialog that opens when the item runs out.
  const char* EmptyText() const { return traits.emptyText; }

  void UpdateNewSkin(int id) override;
  void OnZoom() override;
  void OnRotateMode() override;

 protected:
  struct Traits {
    LightPreset lightPreset;
    const char* emptyText;
    const char* refillCaption;
  };

  struct Zoom {
    SceneObject& target;
    float scaleMin;
    float scaleMax;
    float seconds;
  };

  explicit UIGameplayItem(const Traits& traits) : traits(traits) {}

  // Hands the template of that skin to Hold. The id is inside the catalogue.
  virtual void CreateModel(int skinId) = 0;
  // Only ever during play, and after the item's charge sound.
  virtual void Refill(bool isBoost) = 0;
  virtual bool IsBusy() const { return false; }
  // The model exists and the screen is shown.
  virtual void OnPlayStarted() {}
  // Play is over, but the model still exists.
  virtual void OnPlayEnding() {}
  // Runs while the player area is inactive, and only if a model is held. It replaces the whole model.
  virtual void ChangeSkin(int id);
  // The player area, with the player scales.
  virtual Zoom GetZoom() const;

  // Makes a copy of the template in the player area. It is the held model from now on.
  template <typename T>
  T& Hold(const Template<T>& prefab) {
    return HoldObject(prefab).template Get<T>();
  }
  // Runs `change` while the player area is inactive, so that the model's enable hook runs afterwards. Without a
  // model it is skipped.
  void ChangeModel(const Action& change);
  // Until play ends; a second call replaces the first. Shakes go unheard while the screen is covered.
  void ListenForShakes(float minimumGap, float thresholdInG, Action listener);

  // Pulses for as long as the input is held.
  Routine VibrateWhileHolding(int64_t milliseconds, float interval);
  // Toggles the flash for as long as a flag of this screen is set, and then clears it.
  Routine FlickerWhile(const bool* isGoing, float interval);

  void ChargeFullEnergy() final;
  void OnBoostEnergy() final;
  void OnRewardedVideoBoost() final;
  void ZoomOut(bool isOut) final;
  void OnDragX(float rotateAmout) final;
  void OnDragY(float rotateAmout) final;
  void ResetRotate() final;

 private:
  SceneObject& HoldObject(const ObjectTemplate& prefab);
  void DestroyModel();
  void WithdrawEmptyDialog();
  void StopListeningForShakes();
  int EquippedSkin() const;
  void StartRefill(bool isBoost);

  Traits traits;
  Handle<SceneObject> model;
  Handle<Tween> turnBack;
  ListenerToken shakeListener = ListenerToken::None;
};

}  // namespace Halcyra
