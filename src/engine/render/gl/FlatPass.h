#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/gl/Pictures.h"

namespace Halcyra::Gl {

// Draws a picture's sprites, with one call for each stretch that shares a texture.
class FlatPass {
 public:
  // SoftModel holds the large soft lights among the meshes, which are drawn at a resolution of this many pixels across.
  enum class Group { BelowModels, AboveModels, Model, SoftModel, FarHaze, NearHaze };
  static constexpr int kSoftWidth = 216;
  static constexpr size_t kGroups = 6;

  FlatPass();

  // Loads the pictures and the vertices of all groups. Throws std::runtime_error if they cannot be held. Large soft
  // lights among the meshes are set apart only over meshes that stand still: against moving ones the coarse edge of
  // their depths would crawl.
  void Prepare(const DrawList::Contents& contents, bool meshesAreStill);
  void Draw(Group group) const;

  // In world space.
  const Rect& FarHazeBounds() const { return farHaze.bounds; }
  const Rect& NearHazeBounds() const { return nearHaze.bounds; }
  // In clip space.
  const Rect& Bounds(Group group) const { return bounds[static_cast<size_t>(group)]; }

 private:
  struct Batch {
    Group group;
    GLuint texture;
    bool isBlended;
    size_t first;
    size_t count;
  };

  void SplitHaze(const DrawList::Contents& contents);
  // These two are false if the atlas is full.
  bool Gather(const DrawList::Contents& contents);
  bool Gather(const DrawList::Contents& contents, const DrawList::Triangles& triangles, Group group);
  // Whether a shape among the meshes loses nothing at the soft lights' resolution.
  bool IsSoft(const DrawList::Shape& shape, const DrawList::Vertex& first, float pixelsPerUnit);
  void Append(const Batch& batch, const DrawList::Vertex* source, const Region& region, Vec3 toClip);

  Program program;
  VertexArray layout;
  Buffer buffer;
  Pictures pictures;
  DrawList::Triangles farHaze;
  DrawList::Triangles nearHaze;
  std::vector<DrawList::Vertex> vertices;  // In clip space and their textures' coordinates.
  std::vector<Batch> batches;
  std::array<Rect, kGroups> bounds;
  bool softens = false;
};

}  // namespace Halcyra::Gl
