/*
 * Hands the baked ground to the navigation system: a surface that is enabled reads its mesh's file
 * into a grid and passes it on, and one that is disabled withdraws it.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/assets/assets.h"
#include "engine/base/fields/fields.h"
#include "engine/navigation/detail/navigation_system.h"

namespace engine {

ENGINE_REGISTER(NavMesh);
ENGINE_REGISTER(NavMeshSurface);

void NavMesh::Describe(Fields<NavMesh>& fields) { fields.Required("file", &NavMesh::file); }

NavGrid NavMesh::ReadGrid() const {
  NavGrid grid;
  ReadAt(Name(), [&] { grid = NavGrid::FromBytes(ReadAssetFile(file)); });
  return grid;
}

void NavMeshSurface::Describe(Fields<NavMeshSurface>& fields) {
  fields.Optional("walker", &NavMeshSurface::walker);
  fields.Optional("layers", &NavMeshSurface::layers);
  fields.Optional("mesh", &NavMeshSurface::mesh);
}

void NavMeshSurface::Validate(Problems& problems) const {
  // A radius or step of zero passes, but a height equal to the step does not: 0.3 against 0.3 is
  // refused.
  if (walker.radius < 0 || walker.stepHeight < 0 || walker.height <= walker.stepHeight) {
    problems.push_back("a walker has no negative measure, and is taller than its step");
  }
}

void NavMeshSurface::OnEnable() {
  if (mesh) GetSystem<detail::NavigationSystem>().Use(*this, mesh->ReadGrid());
}

// This runs for a surface without a mesh too, so `Drop` must cope with one that never called
// `Use`.
void NavMeshSurface::OnDisable() { GetSystem<detail::NavigationSystem>().Drop(*this); }

}  // namespace engine
