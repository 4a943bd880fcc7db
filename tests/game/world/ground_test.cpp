/*
 * Grows grass over a small baked slope, lets the compute shaders scatter it, and reads the GPU's
 * buffers and maps back to compare them with plain geometry. The fixture adds the mesh and bakes
 * the land before a test places a terrain or tiles. Drawing then fills the instance buffer and the
 * global dirt mask, which `Tufts` and `DirtMaskAt` fetch. The cases at the end need no picture and
 * run on `WorldTest`.
 */
#include "engine/base/fields/fields.h"
#include "engine/physics/colliders.h"
#include "engine/render/lighting/environment.h"
#include "game/core/event_bus.h"
#include "game/world/ground/bakes/fix_tiles.h"
#include "game/world/ground/terrain_system/terrain.h"
#include "game/world/ground/terrain_system/terrain_data.h"
#include "game/world/ground/terrain_system/terrain_distribution.h"
#include "game/world/ground/tile_shader/details.h"
#include "game/world/ground/tile_shader/tile.h"
#include "tests/support/render_test.h"

namespace tests {
namespace {

using namespace engine;
using namespace world;
using core::EventBus;
using terrain_system::TerrainData;
using testing::Each;
using testing::IsEmpty;
using testing::Not;
using testing::Truly;

// This stands in as the renderer of both the terrain's grass and the tiles' grass. It is passed to
// `fmt::format` as an argument, so its braces stay single while those in the format strings around
// it are doubled.
constexpr const char* kBlades =
    R"({"material": "materials/grass", "mesh": "models/plants/grass/Body"})";

/// "slope" is 16 by 16 around the origin, and rises along x from -1 to 1. "land" is its baked data.
class Ground : public RenderTest {
 protected:
  // The mesh must be there before `Calculate`, which bakes from it. `PlaceTerrain` names the same
  // "ground/terrain" asset, so what is baked here is what the placed terrain grows on.
  Ground() {
    auto& assets = GetSystem<Assets>();
    slope = assets.Add("slope", std::make_unique<Mesh>(Geometry{
                                    .positions = {{-8, -1, -8}, {-8, -1, 8}, {8, 1, 8}, {8, 1, -8}},
                                    .parts = {{0, 1, 2, 0, 2, 3}}}));
    land = LoadAsset<TerrainData>("ground/terrain");
    land->Calculate(slope);
  }

  // Call this after any change to the grass mask, as the tests do with `GenerateHeigtmapGrass`.
  // The grass component is looked up as a `GrassDriver`, just as the tile test does with its
  // `Details`.
  static Ref<GrassDriver> PlaceTerrain() {
    return Place(fmt::format(R"({{"components": [{{"$type": "Terrain", "data": "ground/terrain"}},
      {{"$type": "TerrainDistribution", "instancedRenderer": {},
        "grassDistributionOnMesh": {{"computeShader": "shaders/grass/terrain_scatter"}},
        "heightGrassDistribution": {{"computeShader": "shaders/grass/terrain_stamps"}}}}]}})",
                             kBlades))
        ->Get<GrassDriver>();
  }

  // A readback is only a request. `Finish` waits for the GPU and `Step` gives the world a frame to
  // take the answer, so `Result` must come after both. Each call therefore also moves the world on
  // by one frame.
  ComputeBuffer::Words Read(ComputeBuffer& buffer, int byteOffset, int wordCount) {
    const auto words = buffer.ReadBack(byteOffset, wordCount);
    Renderer().Finish();
    Step();
    return words.Result();
  }

  /// The feet of the tufts that were last scattered, or of those among them that bloom.
  std::vector<Vector3> Tufts(const DetailInstanceBuffer& buffer, bool bloom = false) {
    // Buffers are read in words of 4 bytes, so the stride is the size of the struct in words.
    // Blossoms have a struct, a buffer and a count of their own.
    const int wordsInTuft = (bloom ? sizeof(BlossomInstance) : sizeof(DetailInstance)) / 4;
    // The count is the second word of its buffer, hence the byte offset of 4.
    const int count = Read(*(bloom ? buffer.BlossomCountBuffer() : buffer.CountBuffer()), 4, 1)[0];
    // Leaving here avoids asking for a readback of no words.
    if (count == 0) return {};
    const auto words =
        Read(*(bloom ? buffer.BlossomBuffer() : buffer.Buffer()), 0, count * wordsInTuft);
    std::vector<Vector3> feet;
    // Only the first three words of each instance are used. They hold the bits of floats, so they
    // are reinterpreted and not converted.
    for (int first = 0; first < std::ssize(words); first += wordsInTuft) {
      feet.push_back(
          glm::intBitsToFloat(glm::ivec3(words[first], words[first + 1], words[first + 2])));
    }
    return feet;
  }

  /// The grass's height and the land's cleanness, as the whole scene sees them.
  static Color DirtMaskAt(float x, float z) {
    // The centre and the size come from the same globals as the map, so the lookup fits whichever
    // ground published them, be it a terrain or a set of tiles.
    const ShaderProperties& globals = Environment::Current().globals;
    Texture& map = *globals.GetTexture("_DirtMaskTex");
    map.ReadBack();
    const Vector2 texel = TerrainData::WorldToTextureCoord(
        map.Size(), {x, 0, z}, globals.GetVector("_Center"), globals.GetVector("_Size"));
    return map.TexelAt(texel.x, texel.y);
  }

  // The mesh rises by 2 over a width of 16, so its surface is y = x / 8. A foot at x = 4 should
  // stand at 0.5 and passes between 0.4 and 0.6.
  static bool IsOnSlope(Vector3 foot) { return std::abs(foot.y - foot.x / 8) < 0.1f; }

  Ref<Mesh> slope;
  Ref<TerrainData> land;
};

// Each point goes from world to texel and back, and its height has to come from the map. The
// middle point lies on the slope too, as 2 / 8 = 0.25. The corner at (8, 1, 8) is where a lookup
// could step past the last texel.
TEST_F(Ground, TheHeightMapGivesBackTheMeshEvenOnItsFarEdge) {
  const Vector2 size = land->TextureSize();
  EXPECT_EQ(size, Vector2(32));
  for (const Vector3& point : {Vector3(-8, -1, -8), Vector3(2, 0.25, 3), Vector3(8, 1, 8)}) {
    const Vector2 texel = land->WorldToTextureCoord(size, point, land->Center(), land->Size());
    EXPECT_THAT(
        land->TextureCoordToWorld(*land->GetHeightMap(), size, texel, land->Center(), land->Size()),
        IsNear(point, 0.05f));
  }
}

TEST_F(Ground, GrassGrowsInViewAndOnlyInsideItsMask) {
  // The mask mesh covers only the half of the land with x from 0 to 8. It lies flat at height 0,
  // yet the tufts must still stand on the slope.
  land->GenerateHeigtmapGrass(Mesh(Geometry{
      .positions = {{0, 0, -8}, {0, 0, 8}, {8, 0, 8}, {8, 0, -8}}, .parts = {{0, 1, 2, 0, 2, 3}}}));
  const auto grass = PlaceTerrain();
  Draw();
  EXPECT_FALSE(grass->Buffer()) << "the first frame only finds the camera";
  Draw();

  const auto tufts = Tufts(*grass->Buffer());
  EXPECT_GT(tufts.size(), 100u);
  EXPECT_THAT(tufts, Each(Truly(IsOnSlope)));
  // The mask sets the limit on x. It reaches to 8 along z, so the tighter bound of 6.5 comes from
  // what the camera sees.
  EXPECT_THAT(tufts,
              Each(Truly([](Vector3 foot) { return foot.x >= 0 && std::abs(foot.z) < 6.5f; })));
  // Right buffers do not prove that anything was drawn, so at least one tuft must show up green in
  // the picture.
  EXPECT_TRUE(std::ranges::any_of(tufts, [&](Vector3 foot) {
    return camera->WorldToScreenPoint(foot).y < 1000 && foot.z > 0 && At(foot).y > 0.3f;
  }));
  // The subset is matched by exact equality, so a blossom has to carry the very floats of its
  // tuft's foot.
  const auto blossoms = Tufts(*grass->Buffer(), true);
  EXPECT_THAT(blossoms, testing::AllOf(Not(IsEmpty()), testing::IsSubsetOf(tufts)));
  EXPECT_LT(blossoms.size(), tufts.size() / 2) << "few tufts bloom";

  EventBus::RaiseEvent(&events::IDetailsHandler::HideGrass);
  Draw();
  EXPECT_EQ(Renderer().DrawCalls(), 1) << "only the pass that brings the picture to the window";
  // The grass is shown again before the camera turns, so that the empty buffer below is due to the
  // view and not to the hiding.
  EventBus::RaiseEvent(&events::IDetailsHandler::ShowGrass);
  camera->GetNode().SetRotation(Euler(-90, 0, 0));
  Draw();
  EXPECT_THAT(Tufts(*grass->Buffer()), IsEmpty());
}

TEST_F(Ground, WhereStampsOverlapTheLowestHeightAndTheHighestDirtHold) {
  const auto grass = PlaceTerrain();
  Step();
  Draw();
  // Without stamps the land is fully clean. This is the baseline for the values below.
  EXPECT_EQ(DirtMaskAt(5, 0).g, 1);

  Place(R"({"position": [5, 0, 0], "components": [
    {"$type": "GrassCollider", "radius": 1, "height": 0, "grassDirt": 0.2},
    {"$type": "GrassCollider", "type": "Square", "size": [2, 10], "height": 0.6, "grassDirt": 0.8}]})");
  Draw();
  // Both stamps cover (5, 0): the lower height of 0 wins over 0.6, and the higher dirt of 0.8
  // leaves a cleanness of 1 - 0.8 = 0.2. At (5, 4) only the square reaches, and (2, 4) is outside
  // both.
  EXPECT_THAT(Rgb(DirtMaskAt(5, 0)), IsNear(Vector3(0, 0.2, 0), 0.01f));
  EXPECT_THAT(Rgb(DirtMaskAt(5, 4)), IsNear(Vector3(0.6, 0.2, 0), 0.01f));
  EXPECT_THAT(Rgb(DirtMaskAt(2, 4)), IsNear(Vector3(1, 1, 0), 0.01f));
  // The slope is at 5 / 8 = 0.625 here. The reach of 0.6 stays well inside the circle's radius of
  // 1, so tufts at its rim do not matter.
  EXPECT_THAT(Tufts(*grass->Buffer()), Each(Not(IsNear(Vector3(5, 0.625, 0), 0.6f))));
}

TEST_F(Ground, GrassDucksUnderTheCameraWhereverItGoesAndStampsArePaintedAgainAsTheyMove) {
  land->GenerateHeigtmapGrass(
      Mesh(Geometry{.positions = {{-8, 0, -8}, {-8, 0, 8}, {8, 0, 8}, {8, 0, -8}},
                    .parts = {{0, 1, 2, 0, 2, 3}}}));
  const auto grass = PlaceTerrain();
  const auto stamp = Place(R"({"position": [5, 0, 0], "components": [
    {"$type": "GrassCollider", "radius": 1, "height": 0, "grassDirt": 0}]})");
  Draw();
  // The distance is measured flat, because the camera hangs 10 above the ground.
  const auto tuftsNear = [&](Vector3 place, float reach) {
    return std::ranges::count_if(Tufts(*grass->Buffer()), [&](Vector3 foot) {
      return glm::distance(Vector2(foot.x, foot.z), Vector2(place.x, place.z)) < reach;
    });
  };
  const Vector3 first(0, 10, 0), second(-4, 10, 2);
  // The second round goes back to where the first began, so grass that ducked must have risen
  // again. The loop's `camera` is a position and hides the fixture's member, hence `this->camera`.
  for (const auto& [camera, away] : {std::pair(first, second), std::pair(second, first)}) {
    this->camera->GetNode().SetPosition(camera);
    Draw();
    EXPECT_EQ(tuftsNear(camera, 0.5f), 0) << "under the camera at " << camera.x;
    EXPECT_GT(tuftsNear(away, 1), 0) << "where the camera has gone from, at " << away.x;
  }
  // The last round left the camera above (0, 0), where no tuft stands. The mask is still 1 there,
  // so the ducking is not painted into it.
  EXPECT_EQ(DirtMaskAt(0, 0).r, 1) << "the map has no dent of its own";
  EXPECT_LT(DirtMaskAt(5, 0).r, 0.01f);

  // Only the node moves. The old place must return to 1, which takes a repainted map and not just
  // one more stamp on it.
  stamp->SetPosition({-5, 0, 0});
  Draw();
  EXPECT_LT(DirtMaskAt(-5, 0).r, 0.01f);
  EXPECT_EQ(DirtMaskAt(5, 0).r, 1);
}

// The distribution is read from JSON and run by hand, with no terrain component around it.
// `Initialize` gives it the land before it scatters, and the feet must still follow y = x / 8.
TEST_F(Ground, GrassCanFollowTheHeightMapInsteadOfTheMesh) {
  terrain_system::GrassDistribution distribution;
  Codec<terrain_system::GrassDistribution>::Read(
      distribution, Value::Parse(R"({"computeShader": "shaders/grass/heightmap_scatter"})"),
      {&GetSystem<Assets>()});
  distribution.Initialize(land);
  DetailInstanceBuffer buffer(2000, 3, 0, 0, 0);
  distribution.Distribute(buffer, Matrix(1), *camera);
  EXPECT_THAT(Tufts(buffer), testing::AllOf(Not(IsEmpty()), Each(Truly(IsOnSlope))));
}

TEST_F(Ground, TilesMergeAndKeepPaintingDirtWhileTheirGrassIsHidden) {
  // The tile manager takes its mask by asset name, so the baked grass map is copied into an asset
  // of that name.
  GetSystem<Assets>()
      .Add("lawn", std::make_unique<Texture>(land->GetHeightGrass()->Settings()))
      ->Write(land->GetHeightGrass()->Texels());
  const auto ground = Place(fmt::format(R"({{"components": [
      {{"$type": "MeshRenderer"}}, {{"$type": "MeshCollider"}},
      {{"$type": "TileManager", "tileMaterial": "materials/ground", "mask": "lawn"}},
      {{"$type": "Details", "renderer": {},
        "distribution": {{"computeShader": "shaders/grass/tile_scatter"}},
        "dirtDistribution": {{"computeShader": "shaders/grass/tile_dirt"}},
        "heightGrassDistribution": {{"computeShader": "shaders/grass/tile_stamps"}}}}]}})",
                                        kBlades));
  // Five tiles of 2 by 6 make maps of 20 by 12, which whole groups of 8 do not cover.
  for (const float x : {-4, -2, 0, 2, 4}) {
    // The centres are 2 apart, so the tiles touch and cover x from -5 to 5 and z from -3 to 3.
    const Ref<Node> tile = &AddSquare({x, 0, 0}, kWhite)->GetNode();
    tile->SetLocalScale({1, 1, 3});
    tile->Add<tile_shader::Tile>();
  }
  const auto dirt =
      Place(R"({"position": [-4, 0, 0], "components": [{"$type": "Dirt", "radius": 1}]})")
          ->Get<tile_shader::Dirt>();
  Place(R"({"position": [3, 0, 0], "components": [{"$type": "TileGrassCollider", "radius": 1}]})");
  // The first draw scatters more tufts than there is room for. `Finish` lets the count come back,
  // and the second draw fills the buffer that has grown.
  Draw();
  Renderer().Finish();
  Draw();

  // Five squares of two triangles each end up in one collider mesh. The tiles stay listed, but the
  // first one's node is switched off.
  EXPECT_EQ(ground->Get<MeshCollider>()->GetMesh()->GetGeometry().TriangleCount(), 10);
  EXPECT_EQ(tile_shader::Tile::All().size(), 5u);
  EXPECT_FALSE(tile_shader::Tile::All()[0]->GetNode().IsActive());
  EXPECT_EQ(DirtMaskAt(-4, 0).g, 0);
  // This is the far corner of the map. Rounding 20 by 12 down to groups of 8 would paint only 16
  // by 8 and miss it.
  EXPECT_EQ(DirtMaskAt(5, 3).g, 1);
  const auto tufts = Tufts(*ground->Get<GrassDriver>()->Buffer());
  EXPECT_GT(tufts.size(), 40u) << "more than the buffer first had room for";
  EXPECT_THAT(tufts, Each(Not(IsNear(Vector3(3, 0, 0), 0.8f))));

  EventBus::RaiseEvent(&events::IDetailsHandler::HideGrass);
  dirt->UpdateValue(0, false);
  StepSeconds(1);
  Draw();
  // The dirt fades exponentially: after one second e^-1, about 0.37, is left, which makes the
  // cleanness 0.63. The mask has to follow this although the grass is hidden.
  EXPECT_NEAR(DirtMaskAt(-4, 0).g, 0.63, 0.02);
  StepSeconds(4);
  EXPECT_EQ(dirt->Value(), 0);
}

TEST_F(Ground, ATerrainTintsItsOwnCopiesOfTheWorldsMaterials) {
  const auto root = Place(R"({"components": [
      {"$type": "Terrain", "data": "ground/terrain", "worldRoots": [{"$ref": "."}]}], "children": [
    {"name": "Hill", "components": [{"$type": "MeshRenderer", "materials": ["materials/ground", "materials/lit"]}]},
    {"name": "Pond", "components": [{"$type": "MeshRenderer", "materials": ["materials/water"]}]}]})");
  const auto terrain = root->Get<terrain_system::Terrain>();
  const auto hill = root->Find("Hill")->Get<MeshRenderer>();

  // A value above 1 gives exactly the full dirt colour, so it is clamped. Each material is tinted
  // through its own property: "_TopColor" for the ground, "_Color" for the lit one.
  terrain->UpdateDirt(1.5f);
  EXPECT_THAT(Rgb(hill->GetMaterial(0)->GetColor("_TopColor")),
              IsNear(Rgb(land->DirtColor()), 1e-5f));
  EXPECT_FALSE(hill->GetMaterial(0)->Find("_Color"));
  EXPECT_THAT(Rgb(hill->GetMaterial(1)->GetColor("_Color")), IsNear(Rgb(land->DirtColor()), 1e-5f));
  // The shared asset must stay untouched, or the tint would leak into everything else that uses
  // it. Water gets no tint at all.
  EXPECT_FALSE(LoadAsset<Material>("materials/lit")->Find("_Color"));
  EXPECT_FALSE(root->Find("Pond")->Get<MeshRenderer>()->GetMaterial()->Find("_Color"));

  // The removal takes effect on the next step, and the copies are then left in the clean colour.
  terrain->DestroyComponent();
  Step();
  EXPECT_EQ(hill->GetMaterial(1)->GetColor("_Color"), land->ClearColor());
}

using Grass = WorldTest;

TEST_F(Grass, TheInstanceBufferGrowsOnlyPastItsCapacity) {
  const auto capacityAfter = [](int capacity, int count) {
    DetailInstanceBuffer buffer(capacity, 3, 0, 0, 0);
    // The request is completed by hand, so the buffer's reaction is tested without a GPU's answer.
    // A negative count stands for a failed read.
    const Operation<ComputeBuffer::Words> request;
    count >= 0 ? request.Succeed({count}) : request.Fail("lost");
    buffer.OnReadback(request);
    return buffer.Buffer()->Count();
  };
  EXPECT_EQ(capacityAfter(900, 900), 900);
  // Growing adds a tenth as headroom: 1000 becomes 1100. With 5 the result is 5.5, cut to 5. A
  // full buffer and a failed read both leave the capacity alone.
  EXPECT_EQ(capacityAfter(900, 1000), 1100);
  EXPECT_EQ(capacityAfter(4, 5), 5);
  EXPECT_EQ(capacityAfter(4, -1), 4);
}

TEST_F(Grass, TilesAreSnappedAndTheirDuplicatesDeleted) {
  const auto root = Spawn(R"({"components": [{"$type": "FixTiles"}], "children": [
    {"name": "AtRoot"},
    {"name": "First", "position": [1.25, 0.1, -2.75], "rotation": [0.4, 89.6, 10.2]},
    {"name": "Second", "position": [1, 0, -3], "children": [{"position": [5, 0, 0]}]},
    {"name": "Third", "position": [1, 0, -3]}]})");
  // Snapping has to come first: "First" moves from (1.25, 0.1, -2.75) to (1, 0, -3), and only then
  // do the other two share its place. The earliest child is kept, and having a child of its own
  // does not save "Second".
  root->Get<FixTiles>()->FixCoordinates();
  root->Get<FixTiles>()->DeleteDuplicates();

  ASSERT_EQ(root->ChildCount(), 2);
  EXPECT_EQ(root->Child(1).Name(), "First");
  EXPECT_EQ(root->Child(1).Position(), Vector3(1, 0, -3));
  EXPECT_LT(Angle(root->Child(1).Rotation(), Euler(0, 90, 10)), 0.1f);
}

}  // namespace
}  // namespace tests
