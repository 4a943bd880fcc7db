#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/compute/compute_buffer.h"
#include "engine/render/gl/program.h"
#include "engine/render/pipeline/draw_list.h"
#include "engine/render/pipeline/mesh_cache.h"

namespace engine {

/// Draws of the same part of the same mesh at the same detail level, which one call can make.
using Instances = std::vector<const MeshDraw*>;

/// Gathers the draws that can be instanced, keeping the order of each group's first. They also have
/// to agree in what `keyOf` gives.
std::vector<Instances> GroupInstances(std::span<const MeshDraw* const> draws,
                                      std::size_t (*keyOf)(const MeshDraw&));

/// Does what `GroupInstances` does, frame after frame, in the room that the frames before it left.
class InstanceGrouper {
 public:
  /// Valid until the next call.
  std::span<const Instances> Group(std::span<const MeshDraw* const> draws,
                                   std::size_t (*keyOf)(const MeshDraw&));

 private:
  struct Keyed {
    std::size_t key;
    std::size_t index;  ///< Among the draws.
  };

  std::vector<Keyed> keyed;
  std::vector<std::pair<std::size_t, std::size_t>> firsts;  ///< Of each group, and where it starts.
  std::vector<Instances> groups;
};

/// The key by which `GpuPainter` finds a shader's program: it stands for the lines that are put
/// before the source, which are built only the first time that a key is seen.
std::size_t ProgramKey(const std::string& defines, const ShaderProperties& material,
                       const ShaderProperties& own);

/// What an indirect draw asks for, read on the CPU.
struct IndirectArguments {
  int indexCount = 0;
  int instanceCount = 0;  ///< No more than there is room for.
  int firstIndex = 0;
};

/// The five words of an indirect draw, with the instances cut down to `capacity`. Empty where they
/// name a base vertex or a first instance, which a plain instanced draw cannot take.
std::optional<IndirectArguments> ClampArguments(std::span<const std::int32_t> words, int capacity);

/// Makes the draw calls, into whichever target is bound. The material decides the shader, blending,
/// culling and depth writes; the depth test is the caller's business. Its name has to differ from
/// the widgets' `Painter`: two classes of one name in one namespace share their constructors.
class GpuPainter {
 public:
  /// What all draws of a pass share.
  struct Pass {
    ShaderProperties uniforms;
    Matrix worldToClip;  ///< As in `uniforms`. Meshes are culled by it.
    std::string defines;
  };

  void BeginFrame();
  int DrawCalls() const { return drawCalls; }

  /// `own` holds values for this call alone, which come before the material's.
  void Draw(const Pass& pass, const Instances& instances, const Material& material,
            const ShaderProperties& own = {});
  void Draw(const Pass& pass, const Triangles& triangles);
  void Draw(const Pass& pass, const IndirectDraw& draw);
  /// Draws one triangle of `mesh` shrunk to `point`, which is out of sight, so that a software
  /// renderer makes ready its code for the material's shader and the states around it.
  void DrawUnseen(const Pass& pass, const Mesh& mesh, const Material& material, Vector3 point);

  /// Draws only the depth of any number of meshes, in one call. Each is drawn at the coarsest of
  /// its detail levels that strays at most `allowedError` in the world.
  void DrawDepth(const Pass& pass, std::span<const MeshDraw* const> draws, float allowedError = 0);

  /// Covers the target at the far plane. The shader's positions are already in clip space.
  void Cover(const Pass& pass, Material& material, Ref<Texture> texture = {});
  /// Replaces the depth of the bound target with that of `depth`, a texture of the same size. A
  /// software renderer copies by itself only once all that was drawn before is finished, whereas a
  /// draw waits for nothing. Given `areas` (left, bottom, right and top, from -1 to 1), it copies
  /// only those.
  void CopyDepth(const Pass& pass, const Texture& depth, std::span<const Vector4> areas = {});

 private:
  const gl::Program* Apply(const Pass& pass, const Material& material, const ShaderProperties& own);
  /// With `indices` sent along, or else all of the mesh's, which stay on the GPU.
  void BindMesh(const Mesh& mesh, const Geometry::Indices* indices = nullptr);
  /// Sends `instanceRows`, and feeds them to the instance locations.
  void FeedInstanceRows();
  void NoteTriangles(std::size_t count);
  ComputeBuffer& ClampedArguments(const IndirectDraw& draw, const ComputeBuffer& instances);
  /// On a software renderer, the arguments of an indirect draw, read and clamped here: there a
  /// kernel's barrier waits until every pixel drawn so far is filled, which keeps the threads that
  /// fill them idle while this one works on vertices. A GPU clamps them itself.
  std::optional<IndirectArguments> ArgumentsAtOnce(const IndirectDraw& draw, int capacity);

  // Kept from draw to draw, so that drawing allocates nothing once it has room.
  std::vector<Matrix> localToClips;
  std::vector<glm::mat3x4> instanceRows;
  Geometry::Indices shown;
  std::vector<int> marks;
  std::vector<Vector3> corners;
  ShaderProperties textured;  ///< Holds only the main texture.

  gl::Handle vertexArray{gl::Handle::Kind::VertexArray};
  gl::Handle streamedVertices;
  gl::Handle streamedIndices;
  std::unique_ptr<ComputeBuffer> clampedArguments;
  MeshCache meshes;
  int drawCalls = 0;
  std::size_t unflushedTriangles = 0;
  std::optional<bool> isSoftware;  ///< Whether the renderer is, once asked.
};

}  // namespace engine
