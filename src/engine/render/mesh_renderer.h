#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/render/drawable.h"

namespace engine {

class Mesh;

/// Draws a mesh, each of its parts with the material of the same slot.
class MeshRenderer : public Drawable {
 public:
  static void Describe(Fields<MeshRenderer>& fields);

  Ref<Mesh> GetMesh() const { return mesh; }
  void SetMesh(Ref<Mesh> value) { mesh = value; }

  bool CastsShadows() const { return castsShadows; }

  /// Static renderers are merged with their neighbours far around into few draws. One that moves is
  /// drawn by itself until it has settled; each change means merging its neighbours again.
  void SetStatic(bool value) { isStatic = value; }

  /// Lights it from a light map, whose texels from `firstTexel` on belong to its vertices.
  void SetLightMap(int index, int firstTexel);
  bool HasLightMap() const { return lightMap >= 0; }

  /// The box around it in the world.
  Bounds WorldBounds() const;

  void Submit(DrawList& list, const Camera& camera) override;

 private:
  std::string_view DefaultMaterial() const override { return "materials/lit"; }
  /// Hands in the parts of `drawn`, which is the mesh or a piece of it.
  void SubmitMesh(DrawList& list, const Mesh& drawn, std::size_t shape, const Bounds& bounds) const;

  Ref<Mesh> mesh;
  bool castsShadows = true;
  bool isStatic = false;
  int lightMap = -1;
  int firstLightTexel = 0;

  std::size_t drawnShape = 0;    ///< A hash of the pose and mesh that were last drawn,
  Bounds drawnBounds;            ///< their box,
  std::int64_t movingUntil = 0;  ///< and the frame in which their last change is forgotten.
};

/// Makes every `MeshRenderer` on and below its node static. Put it on the parent of the scenery.
class StaticBatch : public Component {
 private:
  void OnCreate() override;
};

}  // namespace engine
