/*
 * Turns a picture's mesh instances into instanced draw calls, in stages that the caller draws one
 * by one. Prepare must come first: it groups the instances into batches, sorts these from far to
 * near, and sends the lamps to the lit shader. Each Draw then walks the same batches and takes
 * from each the stretch of indices that belongs to its stage. Batches point at the caller's meshes
 * and surfaces, and at geometries that are kept on the GPU from one picture to the next.
 */
#include "engine/render/gl/MeshPass.h"

#include <algorithm>
#include <cmath>
#include <glm/exponential.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gl/MeshShaders.h"
#include "engine/render/gl/View.h"

namespace Halcyra::Gl {
namespace {

using Stage = MeshPass::Stage;

constexpr size_t kGeometriesKept = 24;
constexpr size_t kLampsOfAKind = 2;
// A directional light of intensity 1 shares the stage with the studio.
constexpr float kSunShare = 0.3f;
// Emission runs from a dim lamp's 1 to a blade's 90. Past this it no longer brightens its own colour, which would
// bleach the hue, but turns white where it faces the viewer.
constexpr float kBrightestTint = 1.3f;
constexpr float kHeatPerEmission = 0.06f;
// Heat is counted from an emission of 1, and meets this limit at 51: (51 - 1) * 0.06 = 3.
constexpr float kMostHeat = 3;
// The emission above 1 at which the glow has half its full strength.
constexpr float kHalfGlow = 1;
// Added light is summed in sRGB, and piles up: a deeper tint than sRGB's keeps the sum on the lamp's hue.
constexpr float kRadiantEncoding = 0.72f;
constexpr float kDazzlingEmission = 20;

float PeakOf(Vec3 color) { return std::max({color.r, color.g, color.b}); }

// RadiantPart's glow starts from zero at a peak of 1, so a surface that crosses this bound does
// not jump in brightness.
bool Glows(const Surface& surface) { return surface.kind != Surface::Kind::Halo && PeakOf(surface.emission) > 1; }

Stage StageOf(const Surface& surface) {
  if (surface.kind == Surface::Kind::Solid) return Stage::Solid;
  return surface.kind == Surface::Kind::Glass ? Stage::Glass : Stage::Halo;
}

// Only its front is drawn, yet light crosses the whole of a coloured liquid, and takes on more of its colour.
float OpacityOf(const Surface& surface) {
  if (surface.kind != Surface::Kind::Glass) return 1;
  const Vec3& color = surface.color;
  const float saturation = Clamp01(PeakOf(color) - std::min({color.r, color.g, color.b}));
  const float clearness = 1 - surface.opacity;
  // At an opacity of 0.4, grey glass keeps 0.4, while a fully saturated one gets 1 - 0.6 * 0.6 *
  // 0.6 * 0.6 = 0.87.
  return 1 - clearness * glm::mix(1.0f, clearness * clearness * clearness, saturation * saturation);
}

glm::mat3x4 LitPart(const Surface& surface) {
  const float peak = PeakOf(surface.emission);
  // A peak of 26 is divided by 20, which brings it to 1.3 and keeps the hue. Up to 1.3 the divisor
  // stays at 1.
  return {Vec4(surface.color, OpacityOf(surface)),
          Vec4(surface.emission / std::max(peak / kBrightestTint, 1.0f),
               std::clamp((peak - 1) * kHeatPerEmission, 0.0f, kMostHeat)),
          Vec4(surface.metallic, surface.roughness, 0, 0)};
}

// The fourth number is the fade towards the silhouette: 1 for a halo, 0 for a glow. A peak of 3
// gives a halo sqrt(3 / 4) = 0.87 of its tint, and a glow 2 / (2 + 1) = 0.67. Parts that do not
// glow get zero, because the stretch of indices drawn for the glow may run across them.
Vec4 RadiantPart(const Surface& surface, Stage stage) {
  const float peak = PeakOf(surface.emission);
  if (!(peak > 0)) return Vec4(0);
  const Vec3 tint = glm::pow(glm::max(surface.emission, 0.0f) / peak, Vec3(kRadiantEncoding));
  if (stage == Stage::Halo) return {tint * std::sqrt(peak / (peak + 1)), 1};
  return Glows(surface) ? Vec4(tint * (peak - 1) / (peak - 1 + kHalfGlow), 0) : Vec4(0);
}

template <typename T>
void Fill(GLenum target, const Buffer& buffer, const std::vector<T>& values) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), GL_STATIC_DRAW);
}

}  // namespace

MeshPass::Geometry::Geometry(const Mesh& mesh) {
  using Vertex = Mesh::Vertex;
  // The vertex array records the index buffer and the attributes' source as they are bound, so it
  // must be bound before them. Drawing then needs only the layout.
  glBindVertexArray(layout);
  Fill(GL_ARRAY_BUFFER, vertices, mesh.vertices);
  Fill(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.indices);
  SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  // Not normalised, because the fourth byte is the index of the part, which must reach the shader
  // as a whole number. The shader brings the normal to unit length itself.
  SetAttribute(1, 4, GL_BYTE, sizeof(Vertex), offsetof(Vertex, normal), false);
  SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

MeshPass::MeshPass()
    : lit{{{MeshShaders::kPlacing, MeshShaders::kStudio, MeshShaders::kLitVertex},
           {MeshShaders::kStudio, MeshShaders::kLitFragment}}},
      radiant{{{MeshShaders::kPlacing, MeshShaders::kRadiantVertex}, {MeshShaders::kRadiantFragment}}} {}

void MeshPass::Prepare(const DrawList::Contents& contents) {
  ++frame;
  toClip = WorldToClip(contents);
  bounds.fill(Rect::Nowhere());
  batches.clear();
  dazzles = false;
  for (const DrawList::MeshInstance& instance : contents.scenery.meshes) {
    Add(*instance.mesh, {&contents.scenery.surfaces[instance.firstSurface], instance.mesh->parts.size()},
        instance.toWorld);
  }
  // Ties keep one order, or two panes of glass would flicker.
  std::sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) {
    return a.depth != b.depth ? a.depth > b.depth : a.surfaces.data() > b.surfaces.data();
  });
  SetLighting(contents.scenery.lamps);

  // This comes after the batches are made: their geometries bear this frame's number and stay, so
  // the batches' pointers hold. A picture that uses more than 24 keeps them all.
  if (geometries.size() <= kGeometriesKept) return;
  std::erase_if(geometries, [this](const auto& entry) { return entry.second.lastFrame != frame; });
}

void MeshPass::Draw(Stage stage) const {
  const Shader& shader = stage == Stage::Solid || stage == Stage::Glass ? lit : radiant;
  shader.program.Use();
  glUniform3fv(shader.toClip, 1, glm::value_ptr(toClip));
  // Blended stages test depths but do not write them, so a surface never hides one that is drawn
  // after it. The blend function is not set here, and must suit the stage beforehand.
  SetDepth(stage == Stage::Solid ? Depth::Write : Depth::Test);
  Switch(GL_BLEND, stage != Stage::Solid);
  glEnable(GL_CULL_FACE);
  for (const Batch& batch : batches) Draw(batch, stage, shader);
  glDisable(GL_CULL_FACE);
}

void MeshPass::Add(const Mesh& mesh, std::span<const Surface> surfaces, const Mat4& toWorld) {
  Batch& batch = BatchFor(mesh, surfaces, toWorld);
  batch.toWorld[batch.copyCount++] = glm::mat3x4(glm::transpose(toWorld));

  for (size_t i = 0; i < surfaces.size(); ++i) {
    const Mesh::Part& part = mesh.parts[i];
    const auto include = [&, area = BoundsOf(part, toWorld)](Stage stage) {
      IndexRange& range = batch.ranges[static_cast<size_t>(stage)];
      // One stretch spans all of the stage's parts and whatever lies between them: indices 0 to 30
      // and 60 to 90 make 0 to 90. A stage's parts must lie side by side to be drawn alone.
      range = {std::min(range.first, part.firstIndex), std::max(range.end, part.firstIndex + part.indexCount)};
      bounds[static_cast<size_t>(stage)].Include(area);
    };
    include(StageOf(surfaces[i]));
    if (Glows(surfaces[i])) include(Stage::Glow);
    dazzles = dazzles || PeakOf(surfaces[i].emission) >= kDazzlingEmission;
  }
}

// The reference holds only until the next call, which may grow the vector. Mirrored copies need a
// batch of their own, since the winding is set once for each draw call, and a batch is full at the
// 32 copies that the shader's array takes.
MeshPass::Batch& MeshPass::BatchFor(const Mesh& mesh, std::span<const Surface> surfaces, const Mat4& toWorld) {
  const bool isMirrored = glm::determinant(glm::mat3(toWorld)) < 0;
  for (Batch& batch : batches) {
    if (batch.mesh == &mesh && batch.isMirrored == isMirrored && batch.copyCount < kMaxCopies &&
        std::equal(surfaces.begin(), surfaces.end(), batch.surfaces.begin())) {
      return batch;
    }
  }
  // Entries of the map stay in place as others are added, so batches can point at them. A mesh
  // whose id is already held is not uploaded again.
  Geometry& geometry = geometries.try_emplace(mesh.id, mesh).first->second;
  geometry.lastFrame = frame;
  // The origin of the first copy gives the depth by which the whole batch is sorted.
  batches.push_back({&mesh, &geometry, surfaces, isMirrored, toWorld[3].z});
  return batches.back();
}

void MeshPass::SetLighting(std::span<const DrawList::Lamp> lamps) const {
  // Places without a lamp are sent as zeros, or the last picture's lamps would go on shining.
  std::array<Vec3, kLampsOfAKind> sunWays{};
  std::array<Vec3, kLampsOfAKind> sunLights{};
  std::array<Vec4, kLampsOfAKind> pointPlaces{};
  std::array<Vec3, kLampsOfAKind> pointLights{};
  size_t suns = 0;
  size_t points = 0;
  for (const DrawList::Lamp& lamp : lamps) {
    if (lamp.range == 0 && suns < kLampsOfAKind) {
      sunWays[suns] = lamp.place;
      sunLights[suns++] = lamp.light * kSunShare;
    } else if (lamp.range > 0 && points < kLampsOfAKind) {
      // A range of 4 gives 1 / 16, with which the shader's light fades to nothing at a distance of
      // 4.
      pointPlaces[points] = Vec4(lamp.place, 1 / (lamp.range * lamp.range));
      pointLights[points++] = lamp.light;
    }
  }

  lit.program.Use();
  glUniform3fv(sunWay, kLampsOfAKind, glm::value_ptr(sunWays[0]));
  glUniform3fv(sunLight, kLampsOfAKind, glm::value_ptr(sunLights[0]));
  glUniform4fv(pointPlace, kLampsOfAKind, glm::value_ptr(pointPlaces[0]));
  glUniform3fv(pointLight, kLampsOfAKind, glm::value_ptr(pointLights[0]));
}

void MeshPass::Draw(const Batch& batch, Stage stage, const Shader& shader) const {
  const IndexRange range = batch.ranges[static_cast<size_t>(stage)];
  // A stage that the batch lacks still has its first index at UINT32_MAX and its end at 0.
  if (range.end <= range.first) return;

  const auto partCount = static_cast<GLsizei>(batch.surfaces.size());
  if (&shader == &lit) {
    std::array<glm::mat3x4, Mesh::kMaxParts> parts;
    std::transform(batch.surfaces.begin(), batch.surfaces.end(), parts.begin(), LitPart);
    glUniformMatrix3x4fv(shader.parts, partCount, GL_FALSE, glm::value_ptr(parts[0]));
  } else {
    std::array<Vec4, Mesh::kMaxParts> parts;
    std::transform(batch.surfaces.begin(), batch.surfaces.end(), parts.begin(),
                   [stage](const Surface& surface) { return RadiantPart(surface, stage); });
    glUniform4fv(shader.parts, partCount, glm::value_ptr(parts[0]));
  }

  const auto copies = static_cast<GLsizei>(batch.copyCount);
  glUniformMatrix3x4fv(shader.toWorld, copies, GL_FALSE, glm::value_ptr(batch.toWorld[0]));
  glFrontFace(batch.isMirrored ? GL_CW : GL_CCW);
  glBindVertexArray(batch.geometry->layout);
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(range.end - range.first), GL_UNSIGNED_INT,
                          Offset(range.first * sizeof(uint32_t)), copies);
  ++drawCalls;
}

}  // namespace Halcyra::Gl
