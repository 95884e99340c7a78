// The widgets of the system layer. They are plain and pale on purpose, so that nobody takes them for the game's.
// Each call adds one named child to `parent`.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Halcyra::SystemUi {

inline constexpr Color kPaper = Rgb(0xF4F6FB);
inline constexpr Color kMist = Rgb(0xDDE2EE);
inline constexpr Color kSlate = Rgb(0x4A5368);
inline constexpr Color kCharcoal = Rgb(0x1B2030);
inline constexpr Color kAccent = Rgb(0x2559D6);

inline constexpr float kHeadingSize = 68;
inline constexpr float kBodySize = 44;
inline constexpr float kSmallPrintSize = 32;

// `offset` leads from a point of the parent's rectangle (0 to 1) to the same point of the child's.
struct Place {
  Vec2 point{0.5f};
  Vec2 offset{0};
  Vec2 size{0};

  void ApplyTo(SceneObject& object) const;
};

constexpr Place Centred(Vec2 size) { return {{0.5f, 0.5f}, {0, 0}, size}; }
constexpr Place Top(float margin, Vec2 size) { return {{0.5f, 1}, {0, -margin}, size}; }
constexpr Place Bottom(float margin, Vec2 size, float x = 0) { return {{0.5f, 0}, {x, margin}, size}; }

// Fills its parent, and starts hidden. Unless it is clear, it blocks touches.
SceneObject& AddLayer(SceneObject& parent, std::string name, Color ground = kClear);
SceneObject& AddSafeArea(SceneObject& layer);
// An empty sprite name gives a plain rectangle.
Image& AddPicture(SceneObject& parent, std::string name, Place place, std::string_view sprite, Color color = kWhite);
Text& AddText(SceneObject& parent, std::string name, Place place, std::string words, float size, Color color);
void MakeTappable(Image& image, Action action);

// A card at the bottom of a dimmed, hidden layer, which is returned with it. Buttons go in the card's bottom row.
struct Sheet {
  SceneObject& layer;
  SceneObject& card;
};
Sheet AddSheet(SceneObject& parent, std::string name, std::string heading, std::string body);
void AddSheetButton(const Sheet& sheet, std::string name, std::string caption, float x, Action action);

}  // namespace Halcyra::SystemUi
