/*
 * Bakes the scene's one NavMeshSurface into a grid file, adds an asset that refers to that file,
 * and points the surface's mesh field at the asset.
 */
#include "engine/base/error.h"
#include "engine/navigation/nav_mesh.h"
#include "tools/content/navigation/grid_bake.h"
#include "tools/content/steps.h"

namespace content {
namespace {

void BakeSurface(SceneJob& job, engine::Component& component) {
  // Search::All is passed so that the count is not limited to what a plain search finds.
  if (job.Root().GetAllInChildren<engine::NavMeshSurface>(engine::Search::All).size() > 1) {
    throw engine::Error("a scene can have only one NavMeshSurface");
  }
  const auto& surface = static_cast<engine::NavMeshSurface&>(component);
  const engine::NavGrid grid =
      BakeNavGrid(CollectScenery(job.Root(), surface.Layers()), surface.Walker());
  if (grid.floors.empty()) throw engine::Error("the NavMeshSurface finds no ground to walk on");

  // A job named scenes/Yard makes the asset scenes/Yard/NavMesh and the file
  // scenes/Yard/NavMesh.grid.
  const std::string name = job.Name() + "/NavMesh";
  const std::string file = name + ".grid";
  job.AddFile(file, grid.ToBytes());
  job.AddAsset(name, engine::Value::Members{{"$type", "NavMesh"}, {"file", file}});
  job.SetField(surface, "mesh", name);
}

CONTENT_SCENE_BAKE("NavMeshSurface", BakeSurface);

}  // namespace
}  // namespace content
