/*
 * Collects a frame's shapes and meshes in world space. After Clear, each flat Add method works out
 * corners and hands them to AddShape, which drops what is too faint or out of view, colours the
 * rest, clips it and appends it to the triangles of its stratum. Meshes go into the scenery
 * instead, and PlaceModels notes where among the interface's shapes they belong. An opaque quad
 * that covers the view first discards the interface collected so far, so the order of the calls
 * decides what remains.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

namespace Halcyra {
namespace {

using Vertex = DrawList::Vertex;

constexpr std::array<uint16_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};
// Half a step of an 8-bit channel. Anything fainter would round to zero.
constexpr float kFaintest = 0.5f / 255;
// Rounding may leave a stretched rectangle this far short of the view's edge.
constexpr float kCoverTolerance = 0.25f * kWorldUnitsPerCanvasUnit;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// The point lies in the plane z = 0, so the matrix's third column has no part in it.
Vec3 Project(const Mat4& toWorld, Vec2 point) { return toWorld[0] * point.x + toWorld[1] * point.y + toWorld[3]; }

// The corners run bottom left, bottom right, top right, top left. kQuadIndices and IsUpright count
// on that order.
std::array<Vertex, 4> CornersOf(Vec3 origin, Vec3 across, Vec3 up, const Rect& uv) {
  return {{{origin, uv.min, {}},
           {origin + across, {uv.max.x, uv.min.y}, {}},
           {origin + across + up, uv.max, {}},
           {origin + up, {uv.min.x, uv.max.y}, {}}}};
}

std::array<Vertex, 4> CornersOf(const Mat4& toWorld, const Rect& area, const Rect& uv) {
  const Vec2 size = area.Size();
  return CornersOf(Project(toWorld, area.min), toWorld[0] * size.x, toWorld[1] * size.y, uv);
}

Rect BoundsOf(std::span<const Vertex> corners) {
  Rect bounds{corners[0].position, corners[0].position};
  for (const Vertex& corner : corners) bounds.Include(Vec2(corner.position));
  return bounds;
}

// Quarter turns pass too: the sides must follow the axes, but either may follow either. For such a
// quad the bounds are the quad itself, whereas a tilted one leaves their corners empty.
bool IsUpright(std::span<const Vertex, 4> corners) {
  const Vec2 across = glm::abs(corners[1].position - corners[0].position);
  const Vec2 up = glm::abs(corners[3].position - corners[0].position);
  return std::max(across.y, up.x) < kCoverTolerance || std::max(across.x, up.y) < kCoverTolerance;
}

bool IsOpaque(const Brush& brush, const PaintState& state) {
  return !brush.isAdditive && brush.color.a * state.opacity >= 1 && (!brush.sprite || brush.sprite->isOpaque);
}

Pixel Premultiplied(const Brush& brush, float opacity) {
  const Color color = glm::clamp(brush.color, 0.0f, 1.0f);
  const float alpha = color.a * opacity;
  // White at alpha 0.5 and full opacity becomes 128 in each channel, or 128 with an alpha of 0
  // when additive. The added 0.5 rounds, since the conversion to bytes cuts off the fraction.
  return Color(Vec3(color) * alpha, brush.isAdditive ? 0 : alpha) * 255.0f + 0.5f;
}

// Each cross product is twice a triangle's area, so the ratio is the world area for one whole
// sprite. Half of a 2 by 3 quad gives 6 / 1 = 6; if the quad shows only half the sprite's width, 6
// / 0.5 = 12. Without any area in the sprite there is nothing to divide by.
float SpriteAreaOf(const Vertex& a, const Vertex& b, const Vertex& c) {
  const float share = Cross(b.uv - a.uv, c.uv - a.uv);
  return share == 0 ? 0 : std::abs(Cross(b.position - a.position, c.position - a.position) / share);
}

// A triangle, cut down side by side.
class Polygon {
 public:
  Polygon(const Vertex& a, const Vertex& b, const Vertex& c) : corners{a, b, c} {}

  void ClipTo(const Rect& clip) {
    for (const int axis : {0, 1}) {
      Cut(axis, clip.min[axis], 1);
      Cut(axis, clip.max[axis], -1);
    }
  }

  void AppendTo(std::vector<Vertex>& vertices) const {
    // A fan around the first corner, which is sound because a triangle cut by straight lines stays
    // convex. If clipping has left no corners, nothing is added.
    for (size_t i = 2; i < count; ++i) vertices.insert(vertices.end(), {corners[0], corners[i - 1], corners[i]});
  }

 private:
  // Four cuts make seven corners; the rest is room for rounding errors.
  static constexpr size_t kMaxCorners = 13;

  void Cut(int axis, float limit, float inwards) {
    // Positive on the side to be kept, for lower and upper limits alike, since `inwards` flips the
    // sign.
    const auto depthOf = [&](const Vertex& corner) { return (corner.position[axis] - limit) * inwards; };
    if (std::all_of(corners.begin(), corners.begin() + count, [&](const Vertex& at) { return depthOf(at) >= 0; }))
      return;

    // The new corners overwrite the old ones, so the loop has to read from a copy.
    const Polygon whole = *this;
    count = 0;
    for (size_t i = 0; i < whole.count; ++i) {
      const Vertex& from = whole.corners[i];
      const Vertex& to = whole.corners[(i + 1) % whole.count];
      if (depthOf(from) >= 0) corners.at(count++) = from;
      if ((depthOf(from) >= 0) == (depthOf(to) >= 0)) continue;
      // How far along the edge the limit lies. With depths of 3 and -1 it is 3 / 4 of the way.
      const float share = depthOf(from) / (depthOf(from) - depthOf(to));
      // The colour needs no mixing, because AddShape gives all corners of a shape the same one.
      corners.at(count++) = {glm::mix(from.position, to.position, share), glm::mix(from.uv, to.uv, share), from.color};
    }
  }

  std::array<Vertex, kMaxCorners> corners;
  size_t count = 3;
};

void Append(std::vector<Vertex>& vertices, std::span<const Vertex> corners, std::span<const uint16_t> indices) {
  for (const uint16_t index : indices) vertices.push_back(corners[index]);
}

void AppendClipped(std::vector<Vertex>& vertices, std::span<const Vertex> corners, std::span<const uint16_t> indices,
                   const Rect& clip) {
  for (size_t i = 0; i < indices.size(); i += 3) {
    Polygon polygon(corners[indices[i]], corners[indices[i + 1]], corners[indices[i + 2]]);
    polygon.ClipTo(clip);
    polygon.AppendTo(vertices);
  }
}

}  // namespace

void DrawList::Triangles::Clear() {
  vertices.clear();
  shapes.clear();
  bounds = Rect::Nowhere();
}

void DrawList::Clear(std::span<const Sprite* const> upcoming) {
  const Screen& screen = Screen::Current();
  // The view is centred on the world's origin, so half the canvas reaches to each side.
  const Vec2 halfView = screen.CanvasSize() * (kWorldUnitsPerCanvasUnit / 2);
  contents.pixelSize = screen.PixelSize();
  contents.viewport = screen.Viewport();
  contents.view = {-halfView, halfView};
  contents.upcoming = upcoming;

  HideEverything();
  contents.hasBackdrop = false;
  contents.model.Clear();
  contents.haze.Clear();
  contents.scenery.meshes.clear();
  contents.scenery.surfaces.clear();
  contents.scenery.lamps.clear();
  heaviestModel = 0;
}

void DrawList::AddQuad(const Brush& brush, const PaintState& state, const Mat4& toWorld, const Rect& area,
                       const Rect& uv) {
  auto corners = CornersOf(toWorld, area, uv);
  // This has to come before AddShape: the quad then becomes the interface's first shape, where the
  // other order would discard it as well.
  if (IsCoveredBy(brush, state, toWorld, area)) BeginBackdrop();
  AddShape(brush, state, corners, kQuadIndices);
}

void DrawList::AddBillboard(const Brush& brush, const PaintState& state, Vec3 centre, Vec2 right, Vec2 up) {
  // `right` and `up` reach from the centre to the edges, so the sides are twice as long and start
  // at the bottom left corner.
  auto corners = CornersOf(centre - Vec3(right + up, 0), Vec3(right * 2.0f, 0), Vec3(up * 2.0f, 0), kWholeSprite);
  AddShape(brush, state, corners, kQuadIndices);
}

void DrawList::AddTriangles(const Brush& brush, const PaintState& state, const Mat4& toWorld,
                            std::span<const SpriteVertex> vertices, std::span<const uint16_t> indices) {
  if (indices.empty()) return;
  // Finding the largest index needs at least one, which the return above ensures. The check keeps
  // the later lookups by index within the vertices.
  Require(indices.size() % 3 == 0 && *std::max_element(indices.begin(), indices.end()) < vertices.size(),
          "indices do not make triangles of the vertices");
  transformed.clear();
  for (const SpriteVertex& vertex : vertices) transformed.push_back({Project(toWorld, vertex.position), vertex.uv, {}});
  AddShape(brush, state, transformed, indices);
}

void DrawList::AddTexture(const std::shared_ptr<LiveTexture>& texture, Color color, const PaintState& state,
                          const Mat4& toWorld, const Rect& area) {
  const Brush brush{.color = color};
  auto corners = CornersOf(toWorld, area, kWholeSprite);
  if (IsCoveredBy(brush, state, toWorld, area)) BeginBackdrop();
  // A texture is listed only if its shape was added. The two are matched by order alone, so an
  // extra entry would shift all that follow.
  if (!AddShape(brush, state, corners, kQuadIndices)) return;
  contents.interface.shapes.back().showsTexture = true;
  contents.textures.push_back(texture);
}

void DrawList::AddMesh(const Mesh& mesh, std::span<const Material* const> materials, const PaintState& state,
                       const Mat4& toWorld) {
  // Flattened on one axis it would still show, as a sheet.
  if (!std::isnormal(glm::dot(glm::cross(Vec3(toWorld[0]), Vec3(toWorld[1])), Vec3(toWorld[2])))) return;
  // Most of a volley's shells have long left the picture.
  const auto isInView = [&](const Mesh::Part& part) {
    return !BoundsOf(part, toWorld).Intersection(contents.view).IsEmpty();
  };
  // One visible part is enough to keep the whole mesh, with the surfaces of all its parts.
  if (std::none_of(mesh.parts.begin(), mesh.parts.end(), isInView)) return;
  // The count of surfaces is taken before this mesh's own are added. After a first mesh with two
  // materials, the second one starts at 2.
  contents.scenery.meshes.push_back({&mesh, toWorld, contents.scenery.surfaces.size(), mesh.id});
  for (const Material* material : materials) contents.scenery.surfaces.push_back(material->GetSurface());
  PlaceModels(mesh.indices.size(), state.opacity, toWorld[3].z);
}

bool DrawList::IsCoveredBy(const Brush& brush, const PaintState& state, const Mat4& toWorld, const Rect& area) const {
  if (brush.stratum != Stratum::Interface || !IsOpaque(brush, state) || area.IsEmpty()) return false;
  const auto corners = CornersOf(toWorld, area, kWholeSprite);
  // The clip counts as well: a quad that fills the view but is clipped to half of it hides only
  // that half.
  return IsUpright(corners) && BoundsOf(corners).Intersection(state.clip).Grown(kCoverTolerance).Covers(contents.view);
}

bool DrawList::AddShape(const Brush& brush, const PaintState& state, std::span<Vertex> corners,
                        std::span<const uint16_t> indices) {
  if (brush.color.a * state.opacity < kFaintest) return false;
  const Rect bounds = BoundsOf(corners);
  const Rect shown = bounds.Intersection(state.clip).Intersection(contents.view);
  if (shown.IsEmpty()) return false;

  const Pixel color = Premultiplied(brush, state.opacity);
  for (Vertex& corner : corners) corner.color = color;
  // Weighs as little as possible, so a flat shape sets the place only until a mesh with more than
  // one index is added.
  if (brush.stratum != Stratum::Interface) PlaceModels(1, 1, corners[0].position.z);

  Triangles& triangles = TrianglesAt(brush.stratum);
  const size_t first = triangles.vertices.size();
  // A shape that lies wholly within the clip keeps its triangles as they are. The view only
  // decides whether a shape is dropped; it cuts nothing.
  if (state.clip.Covers(bounds)) {
    Append(triangles.vertices, corners, indices);
  } else {
    AppendClipped(triangles.vertices, corners, indices, state.clip);
  }
  triangles.bounds.Include(shown);
  // Clipping may add or remove vertices, so they are counted by how far the list has grown. The
  // sprite's area comes from the uncut corners, so clipping does not change it.
  triangles.shapes.push_back({brush.sprite, static_cast<uint32_t>(triangles.vertices.size() - first),
                              SpriteAreaOf(corners[indices[0]], corners[indices[1]], corners[indices[2]]), false});
  return true;
}

DrawList::Triangles& DrawList::TrianglesAt(Stratum stratum) {
  if (stratum == Stratum::Interface) return contents.interface;
  return stratum == Stratum::Model ? contents.model : contents.haze;
}

void DrawList::PlaceModels(size_t weight, float opacity, float depth) {
  // On a tie the earlier one keeps its place. With weights of 300, 900 and 900, the second decides
  // the position, opacity and depth for all.
  if (weight <= heaviestModel) return;
  heaviestModel = weight;
  contents.showsModels = opacity >= kFaintest;
  contents.shapesBelowModels = contents.interface.shapes.size();
  contents.modelOpacity = opacity;
  contents.modelDepth = depth;
}

void DrawList::BeginBackdrop() {
  HideEverything();
  contents.hasBackdrop = true;
}

// Empties the interface and its textures together, since they are matched by order. The scenery
// and the other strata keep their data; only the flag that shows them is lowered.
void DrawList::HideEverything() {
  contents.interface.Clear();
  contents.textures.clear();
  contents.showsModels = false;
}

}  // namespace Halcyra
