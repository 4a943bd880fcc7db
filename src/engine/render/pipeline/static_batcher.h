#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/models/mesh.h"
#include "engine/render/pipeline/draw_list.h"

namespace engine {

/// Merges meshes that stand still near each other and draw alike: the static ones, and loose ones
/// of which there are few. Each member comes at its detail level. A merged mesh is known by a hash
/// of its members, so a change to any of them simply asks for another.
class StaticBatcher {
 public:
  /// Replaces those that it merges among `draws`.
  void Merge(std::vector<MeshDraw>& draws);
  /// Drops the merged meshes that nobody has asked for since the last call.
  void ForgetUnused();

 private:
  struct Batch {
    std::unique_ptr<Mesh> mesh;
    bool isUsed = false;
  };

  MeshDraw Merged(const std::vector<const MeshDraw*>& members);

  std::map<std::size_t, Batch> batches;
};

}  // namespace engine
