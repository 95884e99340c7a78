#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/gl/Pictures.h"

namespace Halcyra::Gl {

// Draws a picture's sprites, with one call for each stretch that shares a texture.
class FlatPass {
 public:
  enum class Group { BelowModels, AboveModels, Model, FarHaze, NearHaze };

  FlatPass();

  // Loads the pictures and the vertices of all groups. Throws std::runtime_error if they cannot be held.
  void Prepare(const DrawList::Contents& contents);
  void Draw(Group group) const;

  // In world space.
  const Rect& FarHazeBounds() const { return farHaze.bounds; }
  const Rect& NearHazeBounds() const { return nearHaze.bounds; }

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
  void Append(const Batch& batch, const DrawList::Vertex* source, const Region& region, Vec3 toClip);

  Program program;
  VertexArray layout;
  Buffer buffer;
  Pictures pictures;
  DrawList::Triangles farHaze;
  DrawList::Triangles nearHaze;
  std::vector<DrawList::Vertex> vertices;  // In clip space and their textures' coordinates.
  std::vector<Batch> batches;
};

}  // namespace Halcyra::Gl
