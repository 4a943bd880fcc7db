#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/fields/fields_fwd.h"
#include "engine/models/detail_levels.h"
#include "engine/models/geometry.h"

namespace engine {

class Model;

/// Geometry that renderers and colliders can share. Content names the meshes of a model after their
/// nodes, as in "models/windmill/Sails"; code makes its own with
/// `std::make_unique<Mesh>(geometry)`.
class Mesh : public Asset {
 public:
  static void Describe(Fields<Mesh>& fields);

  Mesh() = default;
  explicit Mesh(Geometry value) { SetGeometry(std::move(value)); }

  /// Every list of vertex data is filled.
  const Geometry& GetGeometry() const { return geometry; }
  const Bounds& GetBounds() const { return bounds; }

  /// Replaces the triangles for everyone who uses this mesh. Throws as `Geometry::Complete` does.
  void SetGeometry(Geometry value);

  /// Changes whenever the triangles do, so that copies of them know when they are stale.
  int Version() const { return version; }

  /// Coarser copies of the parts, made the first time that they are asked for. A mesh whose
  /// triangles have been replaced since it was made has none: it may well be replaced again.
  const DetailLevels& Details() const;
  /// For a mesh that code makes out of others, which have their own.
  void SetDetails(DetailLevels value);

  /// A wide mesh of many triangles, such as the ground, cut into pieces of its parts that are each
  /// drawn, and coarsened, by themselves: those out of sight cost nothing, and far ones take their
  /// coarse levels. Their edges stay where they are at every level, so that neighbours still meet.
  /// Empty for other meshes; made the first time that they are asked for, as the details are.
  const std::vector<std::unique_ptr<Mesh>>& Pieces() const;

 protected:
  void OnLoaded() override;

 private:
  Ref<Model> model;  ///< Where an authored mesh comes from,
  std::string node;  ///< and the node that holds it there.

  Geometry geometry;
  Bounds bounds;
  int version = 1;
  mutable std::shared_ptr<const DetailLevels> details;
  mutable int detailsVersion = 0;
  mutable std::vector<std::unique_ptr<Mesh>> pieces;
  mutable int piecesVersion = 0;
};

}  // namespace engine
