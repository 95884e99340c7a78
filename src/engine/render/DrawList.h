// What one frame shows, as plain data that knows nothing of GL. Visuals add to it back to front, in world space, and a
// Renderer draws it. It refers to the run's assets, so it must be drawn before that run ends.
// A host keeps one list, which then stops allocating once it has seen its busiest frame.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/AssetId.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Brush.h"
#include "engine/render/Material.h"
#include "engine/render/Visual.h"

namespace Halcyra {

class LiveTexture;
struct Mesh;

struct SpriteVertex {
  Vec2 position{0};
  Vec2 uv{0};  // (0, 0) is the sprite's bottom left corner, (1, 1) its top right.
};

class DrawList {
 public:
  static constexpr Rect kWholeSprite{Vec2(0), Vec2(1)};

  struct Vertex {
    Vec3 position;
    Vec2 uv;
    Pixel color;  // Premultiplied, so added light has no alpha.
  };

  // Consecutive triangles that show one picture.
  struct Shape {
    const Sprite* sprite;
    uint32_t vertexCount;
    float spriteArea;  // What the whole sprite would cover at this size, in world units.
    bool showsTexture;
  };

  struct Triangles {
    std::vector<Vertex> vertices;
    std::vector<Shape> shapes;
    Rect bounds;

    void Clear();
  };

  struct MeshInstance {
    const Mesh* mesh;
    Mat4 toWorld;
    size_t firstSurface;  // One follows for each of the mesh's parts.
    AssetId id;

    bool operator==(const MeshInstance&) const = default;
  };

  struct Lamp {
    Vec3 place;   // The way to a directional light, or the position of a point light.
    Vec3 light;   // Linear.
    float range;  // 0 for a directional light.

    bool operator==(const Lamp&) const = default;
  };

  // All that decides how the meshes look.
  struct Scenery {
    std::vector<MeshInstance> meshes;
    std::vector<Surface> surfaces;
    std::vector<Lamp> lamps;

    bool operator==(const Scenery&) const = default;
  };

  struct Contents {
    Vec2 pixelSize{0};
    Rect viewport;             // In pixels.
    Rect view;                 // The same in world space.
    bool hasBackdrop = false;  // The first shape of the interface covers the view.

    Triangles interface;
    Triangles model;
    Triangles haze;
    std::vector<std::weak_ptr<LiveTexture>> textures;  // One for each shape that shows a texture, in order.

    Scenery scenery;
    bool showsModels = false;
    size_t shapesBelowModels = 0;
    float modelOpacity = 1;
    float modelDepth = 0;

    std::span<const Sprite* const> upcoming;  // Worth having ready before they are shown.
  };

  // Starts a picture of the screen as it now is, with the sprites that are worth having ready before they are shown.
  void Clear(std::span<const Sprite* const> upcoming);

  // These apply the state's opacity and clip. Triangles show both their sides.
  void AddQuad(const Brush& brush, const PaintState& state, const Mat4& toWorld, const Rect& area,
               const Rect& uv = kWholeSprite);
  // The whole sprite, reaching from its centre by `right` and `up`.
  void AddBillboard(const Brush& brush, const PaintState& state, Vec3 centre, Vec2 right, Vec2 up);
  // Three indices make a triangle. The first one tells how finely the sprite is needed.
  void AddTriangles(const Brush& brush, const PaintState& state, const Mat4& toWorld,
                    std::span<const SpriteVertex> vertices, std::span<const uint16_t> indices);
  // Always in the interface.
  void AddTexture(const std::shared_ptr<LiveTexture>& texture, Color color, const PaintState& state,
                  const Mat4& toWorld, const Rect& area);

  // One material for each of the mesh's parts.
  void AddMesh(const Mesh& mesh, std::span<const Material* const> materials, const PaintState& state,
               const Mat4& toWorld);
  void AddLamp(const Lamp& lamp) { contents.scenery.lamps.push_back(lamp); }

  // Whether such a quad would hide all that was added before it.
  bool IsCoveredBy(const Brush& brush, const PaintState& state, const Mat4& toWorld, const Rect& area) const;
  const Contents& GetContents() const { return contents; }

 private:
  // False if nothing of it shows.
  bool AddShape(const Brush& brush, const PaintState& state, std::span<Vertex> corners,
                std::span<const uint16_t> indices);
  Triangles& TrianglesAt(Stratum stratum);
  void PlaceModels(size_t weight, float opacity, float depth);
  void BeginBackdrop();
  void HideEverything();

  Contents contents;
  size_t heaviestModel = 0;
  std::vector<Vertex> transformed;
};

}  // namespace Halcyra
