#pragma once

#include "engine/render/Visual.h"

namespace Halcyra {

// Draws its subtree above everything of a lower order, wherever it hangs in the tree.
// The layer takes touches only if a TouchReceiver follows it on the same object.
class SortingLayer final : public Visual {
 public:
  int order;

  explicit SortingLayer(int order) : order(order) {}

  void Modify(PaintState& state) const override {
    state.order = order;
    state.takesTouches = false;
  }
};

class TouchReceiver final : public Visual {
 public:
  void Modify(PaintState& state) const override { state.takesTouches = true; }
};

// The root of an interface tree: keeps its object as large as the canvas, in canvas units.
class Canvas final : public Component {
 public:
  // Makes an object a canvas with a sorting layer that takes touches. Its ancestors must not be moved or scaled.
  static void AddTo(SceneObject& object, int order);

 protected:
  void OnEnable() override { Fit(); }
  void OnLateFrame() override { Fit(); }

 private:
  void Fit();
};

// Keeps its object stretched over the part of the canvas that no notch or system bar covers.
// Its parent must be as large as the canvas.
class SafeArea final : public Component {
 protected:
  void OnEnable() override { Fit(); }
  void OnLateFrame() override { Fit(); }

 private:
  void Fit();
};

}  // namespace Halcyra
