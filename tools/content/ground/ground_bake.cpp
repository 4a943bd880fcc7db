// Bakes the maps that a terrain's grass, and a tiled ground's, grow by.

#include "engine/assets/assets.h"
#include "engine/base/error.h"
#include "engine/platform/window/window.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "game/world/ground/bakes/mesh_extension.h"
#include "game/world/ground/terrain_system/terrain.h"
#include "game/world/ground/terrain_system/terrain_data.h"
#include "game/world/ground/tile_shader/tile.h"
#include "tools/content/ground/lawn.h"
#include "tools/content/steps.h"
#include "tools/content/textures/texture_output.h"

namespace content {
namespace {

using namespace world::terrain_system;
using engine::Mesh;
using engine::Ref;
using world::tile_shader::Tile;

/// Tiles have no data of their own, and are baked with these settings.
constexpr std::string_view kTileSettings = "ground/terrain";
constexpr int kTerrainSizeStep = 8;

// BakeMaps gets a bare mesh without a transform, so the maps fit only a ground whose own space is
// world space. The whole world matrix is compared, so an offset on a parent fails as well.
void CheckAtOrigin(const engine::Node& ground) {
  if (ground.LocalToWorld() != engine::Matrix(1)) {
    throw engine::Error("a ground with grass must not be moved, turned or scaled");
  }
}

void CheckTerrainSize(engine::Vector3 size) {
  for (const float side : {size.x, size.z}) {
    // A side is rounded up before the test: 15.5 counts as 16 and passes, while 16.5 counts as 17
    // and fails.
    if (engine::CeilToInt(side) % kTerrainSizeStep == 0) continue;
    throw engine::Error("a terrain's sides must be multiples of {}, and one is {}",
                        kTerrainSizeStep, side);
  }
}

// Leaves its results in `data`, from which the callers then fetch the height map and the grass
// mask.
void BakeMaps(TerrainData& data, Ref<Mesh> ground) {
  // The maps need a GPU, so an offscreen window of one pixel is provided when there is none yet.
  if (!engine::Renderer::HasGpu()) {
    engine::ProvideSystem(std::make_unique<engine::Window>(
        engine::WindowOptions{.size = {1, 1}, .isOffscreen = true}));
  }
  data.Calculate(ground);
  // Grass is scattered over the first part only.
  const Mesh lawn(LawnOf(MeshExtension::Extract(*ground, 0)->GetGeometry()));
  // LawnOf drops the triangles that have no green at all, so a ground without any ends up with no
  // triangles and stops here.
  if (lawn.GetGeometry().TriangleCount() == 0)
    throw engine::Error("nothing on the ground is green");
  data.GenerateHeigtmapGrass(lawn);
}

// Returns the name, so that a caller can add a map and set the field that refers to it in one go.
std::string AddMap(Job& job, const std::string& name, const engine::Texture& map) {
  AddTexture(job, name, map.Settings(), map.Texels());
  return name;
}

// The node's path keeps several grounds in one scene apart. Job "scenes/farm" and a node with the
// path "Yard" give "scenes/farm/ground/Yard".
std::string NameFor(const Job& job, const engine::Node& ground) {
  return job.Name() + "/ground/" + ground.Path();
}

/// Gives the terrain a copy of its data that has the node's mesh, and the maps of that.
void BakeTerrain(SceneJob& job, engine::Component& driver) {
  const auto terrain = driver.GetComponent<Terrain>();
  const auto renderer = driver.GetComponent<engine::MeshRenderer>();
  if (!terrain || !renderer) throw engine::Error("it needs a Terrain and a MeshRenderer beside it");
  CheckAtOrigin(driver.GetNode());
  CheckTerrainSize(renderer->GetMesh()->GetBounds().Size());

  TerrainData& data = *terrain->Data();
  BakeMaps(data, renderer->GetMesh());

  const std::string name = NameFor(job, driver.GetNode());
  // Starts from the compiled asset, so that the fields not set below keep the values of their
  // source.
  engine::Value baked = job.ReadAsset(data.Name());
  baked.Set("mesh", data.Mesh()->Name());
  baked.Set("minY", static_cast<double>(data.MinY()));
  baked.Set("maxY", static_cast<double>(data.MaxY()));
  baked.Set("heigtmap", AddMap(job, name + "/heights", *data.GetHeightMap()));
  baked.Set("grassHeigtmap", AddMap(job, name + "/mask", *data.GetHeightGrass()));
  job.AddAsset(name, baked);
  // Only this terrain is pointed at the copy. The asset that it was made from stays as it was for
  // others that use it.
  job.SetField(*terrain, "data", name);
}

void BakeTiles(SceneJob& job, engine::Component& manager) {
  CheckAtOrigin(manager.GetNode());
  const auto tiles = job.Root().GetAllInChildren<Tile>();
  if (tiles.empty()) throw engine::Error("there are no tiles");

  Mesh merged(Tile::Merge(tiles));
  TerrainData& data = *engine::LoadAsset<TerrainData>(kTileSettings);
  BakeMaps(data, &merged);
  const std::string name = NameFor(job, manager.GetNode()) + "/mask";
  // Of all that BakeMaps works out, only the grass mask is stored for tiles. The heights stay
  // behind in `data`.
  job.SetField(manager, "mask", AddMap(job, name, *data.GetHeightGrass()));
}

}  // namespace

CONTENT_SCENE_BAKE("TerrainDistribution", BakeTerrain);
CONTENT_SCENE_BAKE("TileManager", BakeTiles);

}  // namespace content
