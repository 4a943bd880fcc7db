#pragma once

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

/// Makes the draw calls, into whichever target is bound. The material decides the shader, blending,
/// culling and depth writes; the depth test is the caller's business.
class Painter {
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
  void BindMesh(const Mesh& mesh, const Geometry::Indices& indices);
  void NoteTriangles(std::size_t count);
  ComputeBuffer& ClampedArguments(const IndirectDraw& draw, const ComputeBuffer& instances);

  gl::Handle vertexArray{gl::Handle::Kind::VertexArray};
  gl::Handle streamedVertices;
  gl::Handle streamedIndices;
  std::unique_ptr<ComputeBuffer> clampedArguments;
  MeshCache meshes;
  int drawCalls = 0;
  std::size_t unflushedTriangles = 0;
};

}  // namespace engine
