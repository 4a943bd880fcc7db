#pragma once

#include <cstdint>

#include "engine/render/drawable.h"

namespace engine {

class Mesh;

/// Draws a mesh, each sub-mesh with the material of the same slot, or else with the last one.
/// Without any it uses "materials/lit".
class MeshRenderer : public Drawable {
 public:
  static void Describe(Fields<MeshRenderer>& fields);

  Ref<Mesh> GetMesh() const { return mesh; }
  void SetMesh(Ref<Mesh> value) { mesh = value; }

  bool CastsShadows() const { return castsShadows; }
  void SetCastsShadows(bool value) { castsShadows = value; }

  /// Static renderers are merged with their neighbours into few draws. They may still move, change
  /// or go, but each time the merging is done again.
  void SetStatic(bool value) { isStatic = value; }

  /// Lights it from a light map, whose texels from `firstTexel` on belong to its vertices.
  void SetLightMap(int index, int firstTexel);

  /// The box around it in the world.
  Bounds WorldBounds() const;

  void Submit(DrawList& list, const Camera& camera) override;

 private:
  Ref<Mesh> mesh;
  bool castsShadows = true;
  bool isStatic = false;
  int lightMap = -1;
  int firstLightTexel = 0;

  std::size_t drawnShape = 0;    ///< A hash of the pose and mesh that were last drawn,
  std::int64_t movingUntil = 0;  ///< and the frame in which their last change is forgotten.
};

/// Makes every `MeshRenderer` on and below its node static. Put it on the parent of the scenery.
class StaticBatch : public Component {
 private:
  void OnCreate() override;
};

}  // namespace engine
