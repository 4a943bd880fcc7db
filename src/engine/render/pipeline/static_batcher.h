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
  /// Gives `draws` with those that it merges replaced, and those left out of the view left out,
  /// into `merged`.
  void Merge(const std::vector<MeshDraw>& draws, std::vector<MeshDraw>& merged);
  /// Drops the merged meshes that nobody has asked for since the last call.
  void ForgetUnused();

 private:
  struct Batch {
    std::unique_ptr<Mesh> mesh;
    bool isUsed = false;
  };

  MeshDraw Merged(const std::vector<const MeshDraw*>& members);

  std::map<std::size_t, Batch> batches;

  // Room that each frame leaves to the next.
  std::vector<const Mesh*> looseMeshes;  ///< Sorted, each as often as it stands loose.
  struct Member {
    std::size_t group;
    std::size_t index;  ///< Among the draws.
  };
  std::vector<Member> members;
  std::vector<std::pair<std::size_t, std::size_t>> firsts;  ///< Of each group, and where it starts.
  std::vector<const MeshDraw*> group;
};

}  // namespace engine
