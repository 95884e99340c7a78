/*
 * Flattens both object trees into one list, back to front, which Paint walks forwards and HitTest
 * searches backwards. Each call gathers afresh into vectors that keep their capacity. A world's
 * objects are first collected in tree order and then copied out one sorting layer at a time, the
 * game's before the system layer's.
 */
#include "engine/render/Painter.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace Halcyra {

void Painter::Paint(DrawList& list) {
  Gather();
  // Screens stay active below the one that is shown.
  const auto backdrop = std::find_if(entries.rbegin(), entries.rend(), [&list](const Entry& entry) {
    return entry.visual->IsRunning() && entry.visual->CoversView(list, entry.state);
  });
  for (const Entry& entry : entries) {
    // Entries lie side by side in one vector, so a lower address means painted earlier, and thus
    // below the backdrop.
    const bool isHidden = backdrop != entries.rend() && &entry < &*backdrop && entry.visual->IsFlat();
    if (isHidden || !entry.visual->IsRunning() || entry.state.opacity <= 0) continue;
    Guarded([&] { entry.visual->Draw(list, entry.state); });
  }
}

SceneObject* Painter::HitTest(Vec2 worldPoint) {
  Gather();
  const auto topmost = std::find_if(entries.rbegin(), entries.rend(), [worldPoint](const Entry& entry) {
    return entry.state.takesTouches && entry.state.clip.Contains(worldPoint) && entry.visual->CatchesTouch(worldPoint);
  });
  return topmost == entries.rend() ? nullptr : &topmost->visual->Owner();
}

void Painter::Gather() {
  entries.clear();
  Gather(game);
  Gather(systemLayer);
}

// There are only a few layers, and unlike std::stable_sort a pass for each allocates nothing.
void Painter::Gather(const World& world) {
  unsorted.clear();
  orders.clear();
  for (const auto& root : world.Roots()) Gather(*root, {});

  std::sort(orders.begin(), orders.end());
  orders.erase(std::unique(orders.begin(), orders.end()), orders.end());
  for (const int order : orders) {
    for (const Entry& entry : unsorted) {
      if (entry.state.order == order) entries.push_back(entry);
    }
  }
}

void Painter::Gather(const SceneObject& object, PaintState state) {
  if (!object.IsActiveInHierarchy()) return;

  const size_t first = unsorted.size();
  for (const auto& component : object.Components()) {
    const Visual* visual = component->AsVisual();
    if (!visual) continue;
    if (visual->IsRunning()) visual->Modify(state);
    unsorted.push_back({visual, {}});
  }
  // Assigned only after the object's components have all had their turn to modify the state, so
  // that each visual gets the final one whatever the components' order.
  for (size_t i = first; i < unsorted.size(); ++i) unsorted[i].state = state;
  // This drops only repeats in a row; the sort and std::unique remove the rest.
  if (orders.empty() || orders.back() != state.order) orders.push_back(state.order);

  for (const auto& child : object.Children()) Gather(*child, state);
}

}  // namespace Halcyra
