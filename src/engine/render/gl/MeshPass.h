#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/Gl.h"

namespace Halcyra::Gl {

// Draws a picture's meshes. All copies of a mesh that look alike take one call for each stage.
class MeshPass {
 public:
  enum class Stage { Solid, Glass, Halo, Glow };

  MeshPass();

  // The contents must stay as they are until the last stage is drawn.
  void Prepare(const DrawList::Contents& contents);
  // What the stage covers, in world space.
  const Rect& Bounds(Stage stage) const { return bounds[static_cast<size_t>(stage)]; }
  // Whether anything is as bright as a blade.
  bool Dazzles() const { return dazzles; }
  void Draw(Stage stage) const;

 private:
  static constexpr size_t kStages = 4;
  static constexpr size_t kMaxCopies = 32;

  struct Shader {
    Program program;
    GLint toClip = program.Uniform("toClip");
    GLint toWorld = program.Uniform("toWorld");
    GLint parts = program.Uniform("parts");
  };

  struct Geometry {
    VertexArray layout;
    Buffer vertices;
    Buffer indices;
    uint64_t lastFrame = 0;

    explicit Geometry(const Mesh& mesh);
  };

  struct IndexRange {
    uint32_t first = UINT32_MAX;
    uint32_t end = 0;
  };

  struct Batch {
    const Mesh* mesh;
    const Geometry* geometry;
    std::span<const Surface> surfaces;
    bool isMirrored;
    float depth;
    std::array<IndexRange, kStages> ranges{};
    size_t copyCount = 0;
    std::array<glm::mat3x4, kMaxCopies> toWorld;
  };

  void Add(const Mesh& mesh, std::span<const Surface> surfaces, const Mat4& toWorld);
  Batch& BatchFor(const Mesh& mesh, std::span<const Surface> surfaces, const Mat4& toWorld);
  void SetLighting(std::span<const DrawList::Lamp> lamps) const;
  void Draw(const Batch& batch, Stage stage, const Shader& shader) const;

  Shader lit;
  Shader radiant;
  GLint sunWay = lit.program.Uniform("sunWay");
  GLint sunLight = lit.program.Uniform("sunLight");
  GLint pointPlace = lit.program.Uniform("pointPlace");
  GLint pointLight = lit.program.Uniform("pointLight");

  std::unordered_map<AssetId, Geometry> geometries;
  std::vector<Batch> batches;  // Far to near.
  std::array<Rect, kStages> bounds;
  bool dazzles = false;
  Vec3 toClip{1};
  uint64_t frame = 0;
};

}  // namespace Halcyra::Gl
