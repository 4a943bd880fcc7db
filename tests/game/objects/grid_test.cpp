/*
 * Checks which cells a box covers, how cells keep their occupants, and how buildings claim,
 * release and preview squares on the level's grid. The first tests use a bare Grid and need no
 * level. The others enter one and work through BuildCollider footprints, whose position and size
 * decide the cells they take. A footprint holds no cells until it is added to the grid, so tests
 * can place overlapping ones freely.
 */
#include "game/objects/grid/grid.h"

#include "engine/render/materials/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/objects/building/build_zone.h"
#include "game/objects/grid/build_collider.h"
#include "game/objects/grid/level_grid.h"
#include "game/objects/grid/movement_build_object.h"
#include "tests/game/world/level_test.h"

namespace objects {
namespace {

using engine::Ref;
using engine::Vector2Int;
using engine::Vector3;
using testing::ElementsAre;

// Keeps the grid's own order, on which the ElementsAre checks rely: by x first, then by the second
// coordinate.
std::vector<Vector2Int> CellsUnder(const Grid& grid, Vector3 center, Vector3 size) {
  std::vector<Vector2Int> places;
  for (const GridObject* cell : grid.GetAllCells(center, size))
    places.push_back(cell->GetPosition());
  return places;
}

TEST(GridTest, BoxesCoverTheirCells) {
  const Grid grid(4, 4, 1, {});
  using At = Vector2Int;
  // Cells are centred on whole numbers, and an edge halfway between two belongs to the upper one.
  // A width of 0.9 spans 0.55 to 1.45, which is cell 1; a width of 1 spans 0.5 to 1.5, which is
  // cells 1 and 2.
  EXPECT_THAT(CellsUnder(grid, {1, 0, 1}, {0.9f, 1, 0.9f}), ElementsAre(At(1, 1)));
  EXPECT_THAT(CellsUnder(grid, {1, 0, 1}, {1, 1, 1}),
              ElementsAre(At(1, 1), At(1, 2), At(2, 1), At(2, 2)));
  EXPECT_EQ(CellsUnder(grid, {1, 0, 1}, {2, 1, 2}).size(), 9);
  // The box spans 3 to 5 on both axes, and the part beyond the last cell, 3, is cut off.
  EXPECT_THAT(CellsUnder(grid, {4, 0, 4}, {2, 1, 2}), ElementsAre(At(3, 3)));
  // Far beyond the range of an int, so the bounds have to be limited to the grid before they serve
  // as indices.
  EXPECT_EQ(CellsUnder(grid, {}, Vector3(1e30f)).size(), 16);

  EXPECT_TRUE(grid.GetGridObject(Vector3(-1.4f, 0, 0))) << "the first column is twice as wide";
  EXPECT_FALSE(grid.GetGridObject(Vector3(-1.6f, 0, 0)));
}

TEST(GridTest, ATurnKeepsTheCellsAndTheirOccupants) {
  Grid grid(2, 3, 1, {});
  auto plant = std::make_unique<engine::Node>();
  GridObject* cell = grid.GetGridObject(1, 2);
  cell->AddGameObject(plant.get());

  grid.UpdateRotation(3, 2);

  // The very same cell object, moved from (1, 2) to (2, 1), so pointers to it stay good.
  EXPECT_EQ(grid.GetGridObject(2, 1), cell);
  EXPECT_EQ(cell->GetPosition(), Vector2Int(2, 1));
  EXPECT_EQ(grid.GetCountObject(), 1);
  // Destroying the node is enough to empty its cell; nobody takes it off the grid.
  plant.reset();
  EXPECT_TRUE(grid.IsEmpty());
}

class LevelGridTest : public tests::LevelTest {
 protected:
  LevelGridTest() { Enter(); }

  static LevelGrid& Level() { return *world::LevelManager::Grid(); }

  static Ref<BuildCollider> Footprint(float x, Vector3 size) {
    const auto footprint = engine::Node::Create("Shed")->Add<BuildCollider>();
    footprint->GetNode().SetPosition({x, 0, 0});
    footprint->SetSize(size);
    return footprint;
  }

  // Compares materials by identity, so it counts squares that use the shared asset itself.
  static int CountSquares(const std::string& look) {
    const auto material = engine::LoadAsset<engine::Material>("materials/grid/" + look);
    return std::ranges::count(Level().GetNode().GetAllInChildren<engine::MeshRenderer>(), material,
                              [](auto square) { return square->GetMaterial(); });
  }
};

TEST_F(LevelGridTest, AFootprintTurnsWithItsObject) {
  const auto shed = Footprint(0, {2, 1, 4});
  EXPECT_THAT(shed->SizeByRotation(engine::Euler(0, 90, 0)),
              tests::IsNear(Vector3(4, 1, 2), 1e-3f));
  // The root of (2 cos 45)² + (4 sin 45)² = 2 + 8. A box enclosing the turned shape would be
  // wider, at 4.24.
  EXPECT_NEAR(shed->SizeByRotation(engine::Euler(0, 45, 0)).x, 3.162f, 1e-3f);
}

TEST_F(LevelGridTest, OnlyAStaticObjectTakesCellsFromAnother) {
  // The footprints cover x from -1 to 1 and from 1 to 3, so they compete for the cells at x = 1.
  const auto first = Footprint(0, {2, 1, 2});
  const auto second = Footprint(2, {2, 1, 2});
  first->AddOnGrid();
  EXPECT_FALSE(Level().AddObjectInGrid(*second, {}));
  // A refused object takes none of its cells, not even the free ones.
  EXPECT_TRUE(Level().CellIsFree({3, 0, 0}));

  second->SetStatic(true);
  EXPECT_FALSE(Level().CanAndAddObjectInGrid(*second, {}));
  EXPECT_TRUE(Level().AddObjectInGrid(*second, {}));

  // The first can no longer have all its cells, so it ends up with none, and the shared one stays
  // with the second.
  Level().UpdateObjectInGrid(*first, {});
  EXPECT_TRUE(Level().CellIsFree({0, 0, 0}));
  EXPECT_EQ(Level().GetObjectOnGrid({1, 0, 0}).Get(), &second->GetNode());
}

TEST_F(LevelGridTest, ThePreviewColoursTheSquaresUnderAFootprint) {
  const Ref<engine::Node> area =
      Spawn(R"({"components": [{"$type": "BoxCollider", "size": [12, 1, 12]}]})");
  Footprint(1, {0.9f, 1, 0.9f})->AddOnGrid();
  Level().SetActiveGridView(true, *area->Add<BuildZone>());
  // From -6 to 6 with both ends included makes 13 squares a side.
  EXPECT_EQ(CountSquares("plain"), 13 * 13);

  Level().UpdateCells(*Footprint(4, {2, 1, 2}), {});
  // Covers nine squares, one of them taken by the small footprint at x = 1. The nine of the call
  // before must be plain again, or 17 would count as free.
  Level().UpdateCells(*Footprint(0, {2, 1, 2}), {});
  EXPECT_EQ(CountSquares("free"), 8);
  EXPECT_EQ(CountSquares("taken"), 1);

  Level().UpdateCells();
  EXPECT_EQ(CountSquares("plain"), 13 * 13);
}

TEST_F(LevelGridTest, AMovedBuildingLeavesTheGridAndGetsItsLookBack) {
  Add("shed", R"("components": [{"$type": "BuildCollider", "size": [2, 1, 2]},
      {"$type": "MeshRenderer", "materials": ["materials/lit"]},
      {"$type": "MovementBuildObject", "moveGridMaterial": "materials/transparent"}])");
  const auto shed = engine::Instantiate(engine::LoadAsset<MovementBuildObject>("shed"));
  const auto look = [&] { return shed->MeshRenderers()[0]->GetMaterial()->Name(); };
  shed->Collider()->AddOnGrid();

  shed->StartMovementOnGrid();
  // A repeated start must not record the transparent material as the look to bring back.
  shed->StartMovementOnGrid();
  EXPECT_TRUE(Level().CellIsFree({}));
  EXPECT_EQ(look(), "materials/transparent");

  shed->FinishMovementOnGrid();
  EXPECT_EQ(look(), "materials/lit");
}

}  // namespace
}  // namespace objects
