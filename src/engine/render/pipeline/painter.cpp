#include "engine/render/pipeline/painter.h"

#include "engine/assets/assets.h"
#include "engine/models/mesh.h"
#include "engine/render/compute/compute_shader.h"
#include "engine/render/gl/buffer.h"
#include "engine/render/hash.h"
#include "engine/render/materials/material.h"
#include "engine/render/materials/shader.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

// The locations that content/shaders/_mesh.glsl and _triangles.glsl declare.
enum Location { kPosition, kNormalOrExtra, kColor, kUv };
constexpr int kLocationCount = 16;
constexpr int kIndirectWords = 5;
constexpr std::size_t kTrianglesToFlush = 4000;

const PropertyId kMainTexture = "_MainTex";
const PropertyId kInstances = "_Instances";

/// The three rows of an affine matrix.
using InstanceRows = glm::mat3x4;

bool IsMirrored(const MeshDraw& draw) { return glm::determinant(glm::mat3(draw.matrix)) < 0; }

/// Feeds a location from the bound array buffer.
void Feed(int location, int components, GLenum type, int stride, std::size_t offset) {
  const auto* start = reinterpret_cast<const void*>(offset);
  if (type == GL_INT) {
    glVertexAttribIPointer(location, components, type, stride, start);
  } else {
    glVertexAttribPointer(location, components, type, type == GL_UNSIGNED_BYTE, stride, start);
  }
  glVertexAttribDivisor(location, location >= gl::kFirstInstanceLocation ? 1 : 0);
  glEnableVertexAttribArray(location);
}

void StopFeedingInstances() {
  for (int location = gl::kFirstInstanceLocation; location < kLocationCount; ++location) {
    glDisableVertexAttribArray(location);
  }
}

void SetBlend(Blend blend) {
  glDepthMask(blend == Blend::Opaque);
  if (blend == Blend::Opaque) return glDisable(GL_BLEND);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(blend == Blend::Premultiplied ? GL_ONE : GL_SRC_ALPHA,
                      blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                      GL_ONE_MINUS_SRC_ALPHA);
}

/// "#define HAS_Name" for each texture "_Name" that is set.
std::string TextureDefines(const ShaderProperties& properties) {
  std::string defines;
  for (const auto& [id, property] : properties.All()) {
    const auto* texture = std::get_if<Ref<Texture>>(&property);
    if (texture && *texture) defines += "#define HAS" + id.Name() + "\n";
  }
  return defines;
}

}  // namespace

std::optional<IndirectArguments> ClampArguments(std::span<const std::int32_t> words, int capacity) {
  if (words.size() < kIndirectWords || words[3] != 0 || words[4] != 0) return std::nullopt;
  return IndirectArguments{.indexCount = std::max(words[0], 0),
                           .instanceCount = std::clamp(words[1], 0, std::max(capacity, 0)),
                           .firstIndex = std::max(words[2], 0)};
}

std::vector<Instances> GroupInstances(std::span<const MeshDraw* const> draws,
                                      std::size_t (*keyOf)(const MeshDraw&)) {
  std::vector<Instances> groups;
  std::unordered_map<std::size_t, std::size_t> groupIndices;
  for (const MeshDraw* draw : draws) {
    const std::size_t key =
        HashOf(draw->mesh, draw->part, draw->level, IsMirrored(*draw), keyOf(*draw));
    const auto [entry, isNew] = groupIndices.try_emplace(key, groups.size());
    if (isNew) groups.emplace_back();
    groups[entry->second].push_back(draw);
  }
  return groups;
}

void Painter::BeginFrame() {
  drawCalls = 0;
  meshes.ForgetDestroyed();
  glBindVertexArray(vertexArray.Name());
}

const gl::Program* Painter::Apply(const Pass& pass, const Material& material,
                                  const ShaderProperties& own) {
  const Shader& shader = *material.GetShader();
  const gl::Program* program =
      shader.Compiled(pass.defines + TextureDefines(material) + TextureDefines(own));
  if (!program) return nullptr;

  program->Use({&own, &material, &pass.uniforms, &shader.Defaults()});
  SetBlend(material.GetBlend());
  material.IsTwoSided() ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  StopFeedingInstances();
  ++drawCalls;
  return program;
}

void Painter::BindMesh(const Mesh& mesh, const Geometry::Indices& indices) {
  using Vertex = GpuMesh::Vertex;
  gl::Fill(streamedIndices, GL_ELEMENT_ARRAY_BUFFER, indices);
  glBindBuffer(GL_ARRAY_BUFFER, meshes.Get(mesh).vertices.Name());
  Feed(kPosition, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  Feed(kNormalOrExtra, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
  Feed(kColor, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, color));
  Feed(kUv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
}

void Painter::Draw(const Pass& pass, const Instances& instances, const Material& material,
                   const ShaderProperties& own) {
  const MeshDraw& first = *instances.front();
  std::vector<Matrix> localToClips;
  for (const MeshDraw* draw : instances) localToClips.push_back(pass.worldToClip * draw->matrix);
  const Geometry::Indices indices =
      meshes.Sieve(*first.mesh, first.part, first.level).Sift(localToClips, material.IsTwoSided());
  if (indices.empty() || !Apply(pass, material, own)) return;
  BindMesh(*first.mesh, indices);
  if (IsMirrored(first)) glFrontFace(GL_CCW);

  std::vector<InstanceRows> rows;
  for (const MeshDraw* draw : instances) rows.emplace_back(glm::transpose(draw->matrix));
  gl::Fill(streamedVertices, GL_ARRAY_BUFFER, rows);
  for (int row = 0; row < InstanceRows::length(); ++row) {
    Feed(gl::kFirstInstanceLocation + row, 4, GL_FLOAT, sizeof(InstanceRows),
         row * sizeof(Vector4));
  }
  glDrawElementsInstanced(GL_TRIANGLES, indices.size(), GL_UNSIGNED_INT, nullptr, rows.size());
  NoteTriangles(rows.size() * indices.size() / 3);
}

void Painter::Draw(const Pass& pass, const Triangles& triangles) {
  using Vertex = Triangles::Vertex;
  ShaderProperties own;
  if (triangles.texture) own.SetTexture(kMainTexture, triangles.texture);
  if (triangles.indices.empty() || !Apply(pass, *triangles.material, own)) return;
  glDisable(GL_CULL_FACE);

  gl::Fill(streamedIndices, GL_ELEMENT_ARRAY_BUFFER, triangles.indices);
  gl::Fill(streamedVertices, GL_ARRAY_BUFFER, triangles.vertices);
  Feed(kPosition, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  Feed(kNormalOrExtra, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, extra));
  Feed(kColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
  Feed(kUv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
  glDrawElements(GL_TRIANGLES, triangles.indices.size(), GL_UNSIGNED_INT, nullptr);
}

void Painter::DrawDepth(const Pass& pass, std::span<const MeshDraw* const> draws,
                        float allowedError) {
  std::vector<Vector3> corners;
  for (const MeshDraw* draw : draws) {
    const Mesh& mesh = *draw->mesh;
    const DetailLevels& details = mesh.Details();
    const int level = details.Pick(draw->part, allowedError / LargestScale(draw->matrix));
    const TriangleSieve& sieve = meshes.Sieve(mesh, draw->part, level);
    const std::array localToClip = {pass.worldToClip * draw->matrix};
    for (const std::uint32_t index : sieve.Sift(localToClip, draw->material->IsTwoSided())) {
      corners.emplace_back(draw->matrix *
                           Vector4(details.PositionOf(mesh.GetGeometry(), index), 1));
    }
  }

  Material depthOnly(LoadAsset<Shader>("shaders/engine/depth"));
  depthOnly.SetTwoSided(true);  // The sieve has dealt with the backs.
  if (corners.empty() || !Apply(pass, depthOnly, {})) return;
  gl::Fill(streamedVertices, GL_ARRAY_BUFFER, corners);
  Feed(kPosition, 3, GL_FLOAT, sizeof(Vector3), 0);
  for (const Location unused : {kNormalOrExtra, kColor, kUv}) glDisableVertexAttribArray(unused);
  glDrawArrays(GL_TRIANGLES, 0, corners.size());
  NoteTriangles(corners.size() / 3);
}

void Painter::Cover(const Pass& pass, Material& material, Ref<Texture> texture) {
  // One triangle, big enough to hold the whole view.
  Draw(pass,
       Triangles{.vertices = {{{-1, -1, 1}, {0, 0}}, {{3, -1, 1}, {2, 0}}, {{-1, 3, 1}, {0, 2}}},
                 .indices = {0, 1, 2},
                 .material = &material,
                 .texture = texture});
}

void Painter::CopyDepth(const Pass& pass, const Texture& depth, std::span<const Vector4> areas) {
  Material copy(LoadAsset<Shader>("shaders/engine/copy_depth"));
  GLint test = GL_LESS;
  glGetIntegerv(GL_DEPTH_FUNC, &test);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_ALWAYS);
  auto* source = const_cast<Texture*>(&depth);  // Which it only reads.
  if (areas.empty()) {
    Cover(pass, copy, source);
  } else {
    Triangles rectangles{.material = &copy, .texture = source};
    for (const Vector4& area : areas) {
      rectangles.AddQuad({{area.x, area.y, 1}}, {{area.z, area.y, 1}}, {{area.z, area.w, 1}},
                         {{area.x, area.w, 1}});
    }
    Draw(pass, rectangles);
  }
  glDepthFunc(test);
}

ComputeBuffer& Painter::ClampedArguments(const IndirectDraw& draw, const ComputeBuffer& instances) {
  if (!clampedArguments) {
    clampedArguments = std::make_unique<ComputeBuffer>(kIndirectWords, sizeof(GLuint));
  }
  Kernel kernel = LoadAsset<ComputeShader>("shaders/engine/clamp_draw")->FindKernel("ClampDraw");
  kernel.SetBuffer("_Asked", draw.arguments);
  kernel.SetBuffer("_Clamped", clampedArguments.get());
  kernel.SetInt("_Capacity", instances.Count());
  kernel.Dispatch(1);
  return *clampedArguments;
}

std::optional<IndirectArguments> Painter::ArgumentsAtOnce(const IndirectDraw& draw, int capacity) {
  if (!isSoftware) {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    isSoftware = name && IsSoftwareRenderer(name);
  }
  if (!*isSoftware) return std::nullopt;
  return ClampArguments(draw.arguments->ReadNow(0, kIndirectWords), capacity);
}

void Painter::Draw(const Pass& pass, const IndirectDraw& draw) {
  ComputeBuffer& instances = *draw.material->GetBuffer(kInstances);
  const std::optional<IndirectArguments> known = ArgumentsAtOnce(draw, instances.Count());
  if (known && known->instanceCount == 0) return;
  ComputeBuffer* arguments = known ? nullptr : &ClampedArguments(draw, instances);
  const gl::Program* program = Apply(pass, *draw.material, {});
  if (!program) return;

  BindMesh(*draw.mesh, draw.mesh->GetGeometry().AllIndices());
  glBindBuffer(GL_ARRAY_BUFFER, instances.Upload());
  std::size_t offset = 0;
  for (const auto& [location, components, isInteger] : program->InstanceAttributes()) {
    Feed(location, components, isInteger ? GL_INT : GL_FLOAT, instances.Stride(), offset);
    offset += components * sizeof(GLfloat);
  }
  if (known) {
    const auto* firstIndex =
        reinterpret_cast<const void*>(static_cast<std::size_t>(known->firstIndex) * sizeof(GLuint));
    glDrawElementsInstanced(GL_TRIANGLES, known->indexCount, GL_UNSIGNED_INT, firstIndex,
                            known->instanceCount);
    NoteTriangles(static_cast<std::size_t>(known->indexCount / 3) * known->instanceCount);
  } else {
    glBindBuffer(GL_DRAW_INDIRECT_BUFFER, arguments->Upload());
    glDrawElementsIndirect(GL_TRIANGLES, GL_UNSIGNED_INT, nullptr);
    NoteTriangles(kTrianglesToFlush);
  }
}

/// A software renderer fills pixels on its other threads only once it is flushed. Flushing as we go
/// lets them do that while this one is still busy with vertices.
void Painter::NoteTriangles(std::size_t count) {
  unflushedTriangles += count;
  if (unflushedTriangles < kTrianglesToFlush) return;
  unflushedTriangles = 0;
  glFlush();
}

}  // namespace engine
