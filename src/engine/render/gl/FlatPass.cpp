/*
 * Draws the list's flat shapes as tinted, textured triangles. Prepare turns a frame's shapes into
 * one vertex buffer in clip space and a row of batches, each with a group, a texture and a blend
 * setting. Draw then issues the batches of one group, so the groups can be drawn at different
 * moments of the frame. Prepare must run first, since Draw uses what it left behind.
 */
#include "engine/render/gl/FlatPass.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Screen.h"
#include "engine/render/LiveTexture.h"
#include "engine/render/gl/View.h"

namespace Halcyra::Gl {
namespace {

using Vertex = DrawList::Vertex;

// The tint is not declared flat: some browsers rewrite every draw to emulate that.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 color;
out vec2 uv;
out mediump vec4 tint;

void main() {
  gl_Position = vec4(position, 1.0);
  uv = texel;
  tint = color;
})";

constexpr const char* kFragmentShader = R"(
uniform mediump sampler2D picture;
in vec2 uv;
in mediump vec4 tint;
out mediump vec4 result;

void main() { result = texture(picture, uv) * tint; })";

// Beyond this depth behind the largest mesh's origin, a puff fades over from before the meshes to behind them.
constexpr float kNearHazeEnd = 120 * kWorldUnitsPerCanvasUnit;
constexpr float kHazeCrossing = 120 * kWorldUnitsPerCanvasUnit;

// Copies a shape with its colour scaled by the share, or nothing for a share of 0. The first
// corner's colour serves for all of them. Adding 0.5 rounds to the nearest step, as the conversion
// to a pixel cuts off the fraction.
void AddShare(DrawList::Triangles& triangles, const DrawList::Shape& shape, std::span<const Vertex> corners,
              float share) {
  if (share <= 0) return;
  const Pixel color = Color(corners[0].color) * share + 0.5f;
  triangles.shapes.push_back(shape);
  for (const Vertex& corner : corners) {
    triangles.vertices.push_back({corner.position, corner.uv, color});
    triangles.bounds.Include(Vec2(corner.position));
  }
}

}  // namespace

FlatPass::FlatPass() : program({kVertexShader}, {kFragmentShader}) {
  // The vertex array must be bound first, because it records the attributes along with their
  // buffer. Prepare can then refill that buffer without describing it again.
  glBindVertexArray(layout);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
  SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void FlatPass::Prepare(const DrawList::Contents& contents, bool meshesAreStill) {
  // IsSoft reads this while shapes are gathered, so it has to be set before Gather runs.
  softens = meshesAreStill;
  pictures.BeginFrame(contents.viewport.Size().x / kCanvasWidth);
  SplitHaze(contents);
  if (!Gather(contents)) {
    // A sprite found no room. Clearing the atlas makes the regions found so far useless, so
    // everything is gathered again from the start; a second failure means that this frame alone is
    // too much.
    pictures.ClearAtlas();
    if (!Gather(contents)) throw std::runtime_error("one frame shows more pictures than the graphics driver can hold");
  }
  pictures.Prepare(contents.upcoming);

  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
               GL_STREAM_DRAW);
}

void FlatPass::Draw(Group group) const {
  program.Use();
  glBindVertexArray(layout);
  SetDepth(group == Group::Model || group == Group::SoftModel ? Depth::Test : Depth::Ignore);
  for (const Batch& batch : batches) {
    if (batch.group != group) continue;
    Switch(GL_BLEND, batch.isBlended);
    glBindTexture(GL_TEXTURE_2D, batch.texture);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
    ++drawCalls;
  }
}

// A depth test at the haze's resolution would fray the meshes' edges, and knows nothing of glass.
void FlatPass::SplitHaze(const DrawList::Contents& contents) {
  farHaze.Clear();
  nearHaze.Clear();
  const Vertex* next = contents.haze.vertices.data();
  for (const DrawList::Shape& shape : contents.haze.shapes) {
    const std::span corners(std::exchange(next, next + shape.vertexCount), shape.vertexCount);
    // The share is worked out from the first corner, which an empty shape lacks.
    if (corners.empty()) continue;
    // In canvas units, a puff 120 or less behind the model depth is all near, one 150 behind is a
    // quarter far, and one 240 or more behind is all far.
    const float farShare = Clamp01((corners[0].position.z - contents.modelDepth - kNearHazeEnd) / kHazeCrossing);
    AddShare(farHaze, shape, corners, farShare);
    AddShare(nearHaze, shape, corners, 1 - farShare);
  }
}

bool FlatPass::Gather(const DrawList::Contents& contents) {
  vertices.clear();
  batches.clear();
  bounds.fill(Rect::Nowhere());
  if (!Gather(contents, contents.interface, Group::BelowModels)) return false;
  // The model's shapes are gathered twice, and each pass keeps what the other leaves out.
  return !contents.showsModels ||
         (Gather(contents, contents.model, Group::Model) && Gather(contents, contents.model, Group::SoftModel) &&
          Gather(contents, farHaze, Group::FarHaze) && Gather(contents, nearHaze, Group::NearHaze));
}

bool FlatPass::Gather(const DrawList::Contents& contents, const DrawList::Triangles& triangles, Group group) {
  const bool isHaze = group == Group::FarHaze || group == Group::NearHaze;
  const bool isAmongModels = group == Group::Model || group == Group::SoftModel;
  const Vec3 toClip = WorldToClip(contents);
  const float softPixelsPerUnit = kSoftWidth / contents.view.Size().x;
  const float pixelsPerUnit =
      group == Group::SoftModel ? softPixelsPerUnit
                                : contents.viewport.Size().x / contents.view.Size().x / (isHaze ? kHazeCoarseness : 1);
  const Vertex* source = triangles.vertices.data();
  auto nextTexture = contents.textures.begin();
  // The soft lights are laid over the other sprites, so only those that nothing covers later are set apart.
  size_t firstUncovered = 0;
  // Finds the shape after the last one whose first vertex has alpha. With alphas 0, 255, 0, 0 the
  // result is 2, so only the last two shapes may be soft.
  for (size_t i = 0, vertex = 0; isAmongModels && i < triangles.shapes.size();
       vertex += triangles.shapes[i++].vertexCount) {
    if (triangles.shapes[i].vertexCount > 0 && triangles.vertices[vertex].color.a != 0) firstUncovered = i + 1;
  }

  for (size_t i = 0; i < triangles.shapes.size(); source += triangles.shapes[i++].vertexCount) {
    const DrawList::Shape& shape = triangles.shapes[i];
    const bool isBackdrop = group == Group::BelowModels && i == 0 && contents.hasBackdrop;
    if (group == Group::BelowModels && contents.showsModels && i == contents.shapesBelowModels)
      group = Group::AboveModels;

    // Both passes judge by the soft lights' resolution, not by their own, so that they agree and
    // no shape is drawn twice or lost.
    const bool isSoft = isAmongModels && i >= firstUncovered && IsSoft(shape, *source, softPixelsPerUnit);
    if (isAmongModels && isSoft != (group == Group::SoftModel)) continue;

    std::optional<Region> region;
    // The textures are listed in the order of the shapes that show them, so the iterator moves on
    // even if a texture is gone. Such a shape is skipped, whereas a sprite without a region makes
    // the whole gathering fail.
    if (shape.showsTexture) {
      if (const auto texture = (nextTexture++)->lock()) region = pictures.Find(*texture);
      if (!region) continue;
    } else {
      region = pictures.Find(shape.sprite, shape.spriteArea * pixelsPerUnit * pixelsPerUnit);
      if (!region) return false;
    }
    Append({group, region->texture, !isBackdrop, vertices.size(), shape.vertexCount}, source, *region, toClip);
  }
  return true;
}

// A soft light adds to what is there, and changes so little from one pixel of the soft lights to the next that
// filtering between them draws it as it is.
bool FlatPass::IsSoft(const DrawList::Shape& shape, const Vertex& first, float pixelsPerUnit) {
  constexpr float kSteepestStep = 12;
  if (!softens || !shape.sprite || first.color.a != 0) return false;
  const float texelArea = shape.sprite->size.x * shape.sprite->size.y;
  const float pixelArea = shape.spriteArea * pixelsPerUnit * pixelsPerUnit;
  // Texels for each pixel along one side: a 200 by 200 sprite over 50 by 50 pixels gives 4, so a
  // steepness of 3 just passes with 12 and one of 4 fails with 16.
  const float texelsAcross = std::sqrt(texelArea / pixelArea);
  return static_cast<float>(pictures.SteepnessOf(*shape.sprite)) * std::max(texelsAcross, 1.0f) <= kSteepestStep;
}

void FlatPass::Append(const Batch& batch, const Vertex* source, const Region& region, Vec3 toClip) {
  Rect& area = bounds[static_cast<size_t>(batch.group)];
  for (const Vertex& vertex : std::span(source, batch.count)) {
    vertices.push_back({vertex.position * toClip, region.origin + vertex.uv * region.scale, vertex.color});
    area.Include(Vec2(vertices.back().position));
  }

  // Only the latest batch may grow: its vertices end where the new ones begin, and joining an
  // earlier one would change the order of painting.
  Batch* last = batches.empty() ? nullptr : &batches.back();
  if (last && last->group == batch.group && last->texture == batch.texture && last->isBlended == batch.isBlended) {
    last->count += batch.count;
  } else {
    batches.push_back(batch);
  }
}

}  // namespace Halcyra::Gl
