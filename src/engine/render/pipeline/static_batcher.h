#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/models/mesh.h"
#include "engine/render/pipeline/draw_list.h"

namespace engine {

/// Merges static meshes that stand near each other and draw alike. A merged mesh is known by a hash
/// of its members, so a change to any of them simply asks for another.
class StaticBatcher {
 public:
  /// Replaces the static ones among `draws`.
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
