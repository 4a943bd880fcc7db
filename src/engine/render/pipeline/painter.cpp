/*
 * Turns mesh instances, loose triangles and indirect draws into GL calls. The usual path sifts or
 * checks the indices first, then lets `Apply` choose the shader variant and reset the GL state,
 * and then feeds buffers and draws. `BeginFrame` must run before any of it, as it binds the vertex
 * array that holds the attribute setup. The scratch buffers are shared by all draws, so each draw
 * refills what it needs.
 */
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
// The words of GL's indexed indirect command: index count, instance count, first index, base
// vertex, and a last one for the base instance.
constexpr int kIndirectWords = 5;
constexpr std::size_t kTrianglesToFlush = 4000;

const PropertyId kMainTexture = "_MainTex";
const PropertyId kInstances = "_Instances";

/// The three rows of an affine matrix.
using InstanceRows = glm::mat3x4;

// A mirroring matrix reverses the winding of triangles. Scaling by -1 along one axis gives a
// determinant of -1, but along two axes gives 1, which leaves the winding as it was.
bool IsMirrored(const MeshDraw& draw) { return glm::determinant(glm::mat3(draw.matrix)) < 0; }

/// Feeds a location from the bound array buffer.
void Feed(int location, int components, GLenum type, int stride, std::size_t offset) {
  // With an array buffer bound, GL takes this pointer as a byte offset into it.
  const auto* start = reinterpret_cast<const void*>(offset);
  // Integers need the call with the I, or the shader would be fed floats. Unsigned bytes are
  // normalized, so 255 arrives as 1.
  if (type == GL_INT) {
    glVertexAttribIPointer(location, components, type, stride, start);
  } else {
    glVertexAttribPointer(location, components, type, type == GL_UNSIGNED_BYTE, stride, start);
  }
  // A divisor of 1 moves on once per instance, 0 once per vertex.
  glVertexAttribDivisor(location, location >= gl::kFirstInstanceLocation ? 1 : 0);
  glEnableVertexAttribArray(location);
}

// Enabled locations stay on in the vertex array, so those of an earlier instanced draw would still
// be read in the next one.
void StopFeedingInstances() {
  for (int location = gl::kFirstInstanceLocation; location < kLocationCount; ++location) {
    glDisableVertexAttribArray(location);
  }
}

void SetBlend(Blend blend) {
  // Only opaque surfaces write depth. `glClear` obeys this mask too, so after a blended draw depth
  // cannot be cleared until the mask is back on.
  glDepthMask(blend == Blend::Opaque);
  if (blend == Blend::Opaque) return glDisable(GL_BLEND);
  glEnable(GL_BLEND);
  // Alpha adds up as coverage in all blended modes: 0.5 over 0.5 gives 0.75. Only the color
  // factors differ between modes.
  glBlendFuncSeparate(blend == Blend::Premultiplied ? GL_ONE : GL_SRC_ALPHA,
                      blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                      GL_ONE_MINUS_SRC_ALPHA);
}

bool IsSetTexture(const ShaderProperties::Property& property) {
  const auto* texture = std::get_if<Ref<Texture>>(&property);
  return texture && *texture;
}

/// "#define HAS_Name" for each texture "_Name" that is set.
std::string TextureDefines(const ShaderProperties& properties) {
  std::string defines;
  for (const auto& [id, property] : properties.All()) {
    // The name brings its own underscore: "_MainTex" gives "#define HAS_MainTex".
    if (IsSetTexture(property)) defines += "#define HAS" + id.Name() + "\n";
  }
  return defines;
}

/// Goes on from `hash` with each texture that `TextureDefines` names, in its order.
std::size_t HashTextures(std::size_t hash, const ShaderProperties& properties) {
  for (const auto& [id, property] : properties.All()) {
    if (IsSetTexture(property)) hash = HashOf(hash, id);
  }
  return hash;
}

const ShaderProperties kNoProperties;

}  // namespace

std::optional<IndirectArguments> ClampArguments(std::span<const std::int32_t> words, int capacity) {
  // Too few words, or a base vertex or last word other than zero, are refused rather than
  // corrected.
  if (words.size() < kIndirectWords || words[3] != 0 || words[4] != 0) return std::nullopt;
  // With a capacity of 100, the words 36, 500, -3, 0, 0 become 36 indices, 100 instances and first
  // index 0. A negative capacity counts as 0, since `std::clamp` needs its upper limit to be no
  // less than its lower one.
  return IndirectArguments{.indexCount = std::max(words[0], 0),
                           .instanceCount = std::clamp(words[1], 0, std::max(capacity, 0)),
                           .firstIndex = std::max(words[2], 0)};
}

std::vector<Instances> GroupInstances(std::span<const MeshDraw* const> draws,
                                      std::size_t (*keyOf)(const MeshDraw&)) {
  InstanceGrouper grouper;
  const std::span<const Instances> groups = grouper.Group(draws, keyOf);
  // Copied out, because the span points into the local grouper.
  return {groups.begin(), groups.end()};
}

/// Sorting by key rather than looking each up in a map leaves nothing to allocate.
std::span<const Instances> InstanceGrouper::Group(std::span<const MeshDraw* const> draws,
                                                  std::size_t (*keyOf)(const MeshDraw&)) {
  // The result points into `groups`, so it holds only until the next call.
  keyed.clear();
  for (std::size_t index = 0; index < draws.size(); ++index) {
    const MeshDraw& draw = *draws[index];
    // Mirroring is part of the key because the front face is set once for a whole group.
    keyed.push_back(
        {HashOf(draw.mesh, draw.part, draw.level, IsMirrored(draw), keyOf(draw)), index});
  }
  std::ranges::sort(keyed, [](const Keyed& a, const Keyed& b) {
    // Ties go by index, so each run starts with its earliest draw and its instances keep the order
    // they were given in.
    return a.key != b.key ? a.key < b.key : a.index < b.index;
  });
  firsts.clear();
  for (std::size_t at = 0; at < keyed.size(); ++at) {
    if (at == 0 || keyed[at].key != keyed[at - 1].key) firsts.emplace_back(keyed[at].index, at);
  }
  // Puts the groups in the order of their earliest draws instead of by hash. For draws A, B, A
  // where B has the lower key, the runs are B, A, and this gives A with draws 0 and 2, then B with
  // draw 1.
  std::ranges::sort(firsts);

  // Never shrinks, so surplus groups keep their memory for a later call; the returned span leaves
  // them out.
  if (groups.size() < firsts.size()) groups.resize(firsts.size());
  for (std::size_t group = 0; group < firsts.size(); ++group) {
    Instances& instances = groups[group];
    instances.clear();
    const std::size_t key = keyed[firsts[group].second].key;
    for (std::size_t at = firsts[group].second; at < keyed.size() && keyed[at].key == key; ++at) {
      instances.push_back(draws[keyed[at].index]);
    }
  }
  return std::span(groups).first(firsts.size());
}

// Stands for the text that `Apply` builds, so both must cover the same parts in the same order:
// pass, material, own.
std::size_t ProgramKey(const std::string& defines, const ShaderProperties& material,
                       const ShaderProperties& own) {
  return HashTextures(HashTextures(std::hash<std::string>()(defines), material), own);
}

void GpuPainter::BeginFrame() {
  drawCalls = 0;
  meshes.ForgetDestroyed();
  glBindVertexArray(vertexArray.Name());
}

// Gives null when there is no program, and callers then draw nothing. It sets culling, front face
// and instance feeds anew each time, so a caller that wants them otherwise must change them after
// this call.
const gl::Program* GpuPainter::Apply(const Pass& pass, const Material& material,
                                     const ShaderProperties& own) {
  const Shader& shader = *material.GetShader();
  // The text of defines is put together in the callback rather than up front; the key alone
  // identifies the variant.
  const gl::Program* program = shader.Compiled(ProgramKey(pass.defines, material, own), [&] {
    return pass.defines + TextureDefines(material) + TextureDefines(own);
  });
  if (!program) return nullptr;

  program->Use({&own, &material, &pass.uniforms, &shader.Defaults()});
  SetBlend(material.GetBlend());
  material.IsTwoSided() ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  StopFeedingInstances();
  ++drawCalls;
  return program;
}

void GpuPainter::BindMesh(const Mesh& mesh, const Geometry::Indices* indices) {
  using Vertex = GpuMesh::Vertex;
  // Given indices are streamed for this draw; null binds those of all the mesh's parts.
  if (indices) {
    gl::Fill(streamedIndices, GL_ELEMENT_ARRAY_BUFFER, *indices);
  } else {
    meshes.BindAllIndices(mesh);
  }
  glBindBuffer(GL_ARRAY_BUFFER, meshes.Get(mesh).vertices.Name());
  Feed(kPosition, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  Feed(kNormalOrExtra, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
  Feed(kColor, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, color));
  Feed(kUv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
}

void GpuPainter::Draw(const Pass& pass, const Instances& instances, const Material& material,
                      const ShaderProperties& own) {
  // Needs at least one instance. The first speaks for all of them: mesh, part, level and mirroring
  // must be the same, as they are within a group.
  const MeshDraw& first = *instances.front();
  localToClips.clear();
  for (const MeshDraw* draw : instances) localToClips.push_back(pass.worldToClip * draw->matrix);
  // One index list serves all instances, so the sieve gets all their matrices together. If nothing
  // is left, the draw ends before `Apply` and is not counted.
  meshes.Sieve(*first.mesh, first.part, first.level)
      .Sift(localToClips, material.IsTwoSided(), shown, marks);
  const Geometry::Indices& indices = shown;
  if (indices.empty() || !Apply(pass, material, own)) return;
  BindMesh(*first.mesh, &indices);
  // After `Apply`, which sets the front face back to clockwise.
  if (IsMirrored(first)) glFrontFace(GL_CCW);

  instanceRows.clear();
  // GLM stores columns, so the transpose turns rows into columns, and the narrower type drops the
  // fourth, which is 0, 0, 0, 1 for an affine matrix. A move by 5 along x ends up as the last
  // number of the first row.
  for (const MeshDraw* draw : instances) instanceRows.emplace_back(glm::transpose(draw->matrix));
  FeedInstanceRows();
  glDrawElementsInstanced(GL_TRIANGLES, indices.size(), GL_UNSIGNED_INT, nullptr,
                          instanceRows.size());
  NoteTriangles(instanceRows.size() * indices.size() / 3);
}

// Each row is one attribute: offsets 0, 16 and 32 in a stride of 48 bytes. Binding another array
// buffer here leaves the mesh's attributes intact, as GL noted their buffer when they were set.
void GpuPainter::FeedInstanceRows() {
  gl::Fill(streamedVertices, GL_ARRAY_BUFFER, instanceRows);
  for (int row = 0; row < InstanceRows::length(); ++row) {
    Feed(gl::kFirstInstanceLocation + row, 4, GL_FLOAT, sizeof(InstanceRows),
         row * sizeof(Vector4));
  }
}

// Runs the material's vertex shader on a triangle whose corners all fall on `point`. It has no
// area, so no pixel is filled.
void GpuPainter::DrawUnseen(const Pass& pass, const Mesh& mesh, const Material& material,
                            Vector3 point) {
  const Geometry::Indices& part = mesh.GetGeometry().parts.at(0);
  if (part.size() < 3 || !Apply(pass, material, {})) return;
  --drawCalls;  // It shows nothing.
  const Geometry::Indices triangle(part.begin(), part.begin() + 3);
  BindMesh(mesh, &triangle);
  // Each vertex lands on the point, whatever its place in the mesh.
  instanceRows.assign(1, InstanceRows(Vector4(0, 0, 0, point.x), Vector4(0, 0, 0, point.y),
                                      Vector4(0, 0, 0, point.z)));
  FeedInstanceRows();
  glDrawElementsInstanced(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr, 1);
}

void GpuPainter::Draw(const Pass& pass, const Triangles& triangles) {
  using Vertex = Triangles::Vertex;
  // `textured` still holds the last texture after the draw, so triangles without one use the empty
  // properties and get no define for it.
  if (triangles.texture) textured.SetTexture(kMainTexture, triangles.texture);
  const ShaderProperties& own = triangles.texture ? textured : kNoProperties;
  if (triangles.indices.empty() || !Apply(pass, *triangles.material, own)) return;
  // After `Apply`, which may have turned culling on for the material; loose triangles show both
  // sides.
  glDisable(GL_CULL_FACE);

  gl::Fill(streamedIndices, GL_ELEMENT_ARRAY_BUFFER, triangles.indices);
  gl::Fill(streamedVertices, GL_ARRAY_BUFFER, triangles.vertices);
  Feed(kPosition, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  // Four numbers here, where meshes feed a normal of three into the same location.
  Feed(kNormalOrExtra, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, extra));
  Feed(kColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
  Feed(kUv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
  glDrawElements(GL_TRIANGLES, triangles.indices.size(), GL_UNSIGNED_INT, nullptr);
}

void GpuPainter::DrawDepth(const Pass& pass, std::span<const MeshDraw* const> draws,
                           float allowedError) {
  // Gathers the corners of all meshes in world space, so that many different meshes take a single
  // draw call without instancing.
  corners.clear();
  for (const MeshDraw* draw : draws) {
    const Mesh& mesh = *draw->mesh;
    const DetailLevels& details = mesh.Details();
    // The error is given in world units, but levels are measured in the mesh's own. An allowed 0.1
    // at a scale of 2 becomes 0.05, so enlarged meshes get finer levels.
    const int level = details.Pick(draw->part, allowedError / LargestScale(draw->matrix));
    const TriangleSieve& sieve = meshes.Sieve(mesh, draw->part, level);
    const std::array localToClip = {pass.worldToClip * draw->matrix};
    sieve.Sift(localToClip, draw->material->IsTwoSided(), shown, marks);
    for (const std::uint32_t index : shown) {
      // The index may belong to a coarser level's vertex, which is not in the mesh's own geometry.
      corners.emplace_back(draw->matrix *
                           Vector4(details.PositionOf(mesh.GetGeometry(), index), 1));
    }
  }

  Material depthOnly(LoadAsset<Shader>("shaders/engine/depth"));
  // Mirrored and plain meshes also share this call, so no single front face would suit them all.
  depthOnly.SetTwoSided(true);  // The sieve has dealt with the backs.
  if (corners.empty() || !Apply(pass, depthOnly, {})) return;
  gl::Fill(streamedVertices, GL_ARRAY_BUFFER, corners);
  Feed(kPosition, 3, GL_FLOAT, sizeof(Vector3), 0);
  // Left on, they would be read for every corner from buffers of earlier draws, which may be
  // shorter.
  for (const Location unused : {kNormalOrExtra, kColor, kUv}) glDisableVertexAttribArray(unused);
  glDrawArrays(GL_TRIANGLES, 0, corners.size());
  NoteTriangles(corners.size() / 3);
}

// The corners reach from -1 to 3, so the long edge passes through 1, 1 and the view's square fits
// inside. The uvs reach 2 at the far corners, which makes them run from 0 to 1 across the view.
void GpuPainter::Cover(const Pass& pass, Material& material, Ref<Texture> texture) {
  // One triangle, big enough to hold the whole view.
  Draw(pass,
       Triangles{.vertices = {{{-1, -1, 1}, {0, 0}}, {{3, -1, 1}, {2, 0}}, {{-1, 3, 1}, {0, 2}}},
                 .indices = {0, 1, 2},
                 .material = &material,
                 .texture = texture});
}

void GpuPainter::CopyDepth(const Pass& pass, const Texture& depth, std::span<const Vector4> areas) {
  Material copy(LoadAsset<Shader>("shaders/engine/copy_depth"));
  GLint test = GL_LESS;
  glGetIntegerv(GL_DEPTH_FUNC, &test);
  // GL writes depth only while the test is enabled, so it is set to pass always instead of being
  // turned off. The comparison is put back at the end, but the test stays enabled.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_ALWAYS);
  auto* source = const_cast<Texture*>(&depth);  // Which it only reads.
  // No areas means the whole view, not nothing.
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

// All indirect draws share this one buffer, so the result must be used before the next call
// overwrites it.
ComputeBuffer& GpuPainter::ClampedArguments(const IndirectDraw& draw,
                                            const ComputeBuffer& instances) {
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

// Reads the arguments back only on a software renderer; on a GPU that would make this thread wait.
// Nothing is returned for refused arguments either, and the caller then takes the indirect path.
std::optional<IndirectArguments> GpuPainter::ArgumentsAtOnce(const IndirectDraw& draw,
                                                             int capacity) {
  // The renderer is looked up once and remembered. A null name counts as hardware.
  if (!isSoftware) {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    isSoftware = name && IsSoftwareRenderer(name);
  }
  if (!*isSoftware) return std::nullopt;
  return ClampArguments(draw.arguments->ReadNow(0, kIndirectWords), capacity);
}

void GpuPainter::Draw(const Pass& pass, const IndirectDraw& draw) {
  ComputeBuffer& instances = *draw.material->GetBuffer(kInstances);
  const std::optional<IndirectArguments> known = ArgumentsAtOnce(draw, instances.Count());
  if (known && known->instanceCount == 0) return;
  // Before `Apply`, since the compute dispatch runs a program of its own.
  ComputeBuffer* arguments = known ? nullptr : &ClampedArguments(draw, instances);
  const gl::Program* program = Apply(pass, *draw.material, {});
  if (!program) return;

  BindMesh(*draw.mesh);
  glBindBuffer(GL_ARRAY_BUFFER, instances.Upload());
  std::size_t offset = 0;
  // Instance fields lie packed in the order of the attributes, four bytes per component: three
  // floats followed by an integer start at 0 and 12. The buffer's stride leads to the next
  // instance.
  for (const auto& [location, components, isInteger] : program->InstanceAttributes()) {
    Feed(location, components, isInteger ? GL_INT : GL_FLOAT, instances.Stride(), offset);
    offset += components * sizeof(GLfloat);
  }
  if (known) {
    // GL wants the start in bytes: first index 6 becomes 24.
    const auto* firstIndex =
        reinterpret_cast<const void*>(static_cast<std::size_t>(known->firstIndex) * sizeof(GLuint));
    glDrawElementsInstanced(GL_TRIANGLES, known->indexCount, GL_UNSIGNED_INT, firstIndex,
                            known->instanceCount);
    NoteTriangles(static_cast<std::size_t>(known->indexCount / 3) * known->instanceCount);
  } else {
    glBindBuffer(GL_DRAW_INDIRECT_BUFFER, arguments->Upload());
    glDrawElementsIndirect(GL_TRIANGLES, GL_UNSIGNED_INT, nullptr);
    // The GPU alone knows the real count, so this passes the full threshold and forces a flush.
    NoteTriangles(kTrianglesToFlush);
  }
}

/// A software renderer fills pixels on its other threads only once it is flushed. Flushing as we go
/// lets them do that while this one is still busy with vertices.
void GpuPainter::NoteTriangles(std::size_t count) {
  // The count runs on across draws and frames: 3000 and then 1500 make 4500, which flushes and
  // starts again from 0.
  unflushedTriangles += count;
  if (unflushedTriangles < kTrianglesToFlush) return;
  unflushedTriangles = 0;
  glFlush();
}

}  // namespace engine
