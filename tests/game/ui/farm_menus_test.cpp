/*
 * Runs the farm's menus over real buildings and checks that stacks are neither lost nor doubled
 * when the bag is full, an item expires or a deal fails. Most tests put down a building, open its
 * menu by interacting with it, then work a cell or button and compare the slot with the bag. Three
 * kinds of building share a table of cells, so one loop covers a bed, a kiln and an air cleaner.
 * The last test follows the marker over a working station instead.
 */
#include "engine/widgets/controls/button.h"
#include "engine/widgets/inspection.h"
#include "engine/widgets/text/label.h"
#include "game/core/catalogue/recipe_data.h"
#include "game/objects/crafting/craft_object.h"
#include "game/objects/garden/garden_bed.h"
#include "game/ui/kit/cells/fuel_view.h"
#include "game/ui/screens/hud/markers/target_view.h"
#include "tests/game/objects/gathering_test.h"

namespace tests {
namespace {

using engine::Node;
using engine::Ref;
using objects::CraftObject;
using objects::GardenBed;
using objects::InteractiveGameObject;

/// The real screens over the real beds, stations and cleaners. In the tests' tuning, the trader
/// buys a carrot for 12 coins, and sells carrot seeds.
class FarmMenusTest : public GatheringTest {
 protected:
  FarmMenusTest() {
    templates = "templates/objects/";
    EnterZone();
    engine::LoadAsset<Node>("templates/menu_host")->Instantiate();
    Step(2);
  }

  void Open(Ref<InteractiveGameObject> building) {
    building->OnInteractive(player);
    Step(3);
  }

  Ref<Node> At(std::string_view path) { return world.Root().Find(path); }
  bool IsShown(std::string_view path) { return At(path) && engine::IsWidgetVisible(*At(path)); }
  // Calls the button's handler directly and asks only that its own node is active, so a button
  // need not be visible to be pressed.
  void Press(std::string_view path) {
    ASSERT_TRUE(At(path)->IsActive()) << path;
    At(path)->Get<engine::Button>()->onClick();
    Step(3);
  }
  void Tap(std::string_view path) {
    At(path)->Get<ui::CellView>()->OnPointerClick({});
    Step(3);
  }

  // Puts stone into each free slot, so no other kind of item finds an empty one. Call it after
  // adding the items a test needs, or they will have no room.
  void FillBag() {
    for (const auto& slot : Carried().MainInvenory()->Slots()) {
      if (slot->IsFree()) slot->Add(Stack("stone"));
    }
  }

  // One row names the building's template, its menu, the path of one cell in it and an item to put
  // into that cell.
  struct Cell {
    std::string building, menu, path, item;
  };
  const std::vector<Cell> cells = {
      {"garden/bed", "GardenBedMenu", "Fertilizer/Cell1", "compost"},
      {"crafting/kiln", "CraftMenu", "CraftMenu/Fuel1", "wood"},
      {"cleaners/air", "ClearBuildMenu", "ClearBuildMenu/Fuel1", "wood"}};
  // Looks the slot up again at each call, because it belongs to the building whose menu is open
  // now. With no menu open there is nothing to dereference.
  core::Slot& SlotOf(const Cell& cell) { return *At(cell.path)->Get<ui::CellView>()->GetSlot(); }
};

TEST_F(FarmMenusTest, AStackThatExpiresInACellJustGoes) {
  for (const Cell& cell : cells) {
    SCOPED_TRACE(cell.building);
    const auto building = Put(cell.building);
    Open(building);
    // Goes straight into the slot, past the menu, since the test needs an item with a lifetime and
    // not one the player could choose there.
    SlotOf(cell).Add(Stack("hoverboard", 5));
    ASSERT_TRUE(SlotOf(cell).HasLifetime());
    PassSeconds(SlotOf(cell).GetItem()->LifetimePerSecons() + 1);
    const Ref<ui::CellView> view = At(cell.path)->Get<ui::CellView>();
    // Counting starts after the time has passed but before the view has stepped, so the single
    // report comes from the expiry and not from a tap. The picker must not open on it.
    int reports = 0;
    view->OnClickCell.Add(&*building, [&](Ref<ui::CellView>) { ++reports; });
    Step(2);
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(SlotOf(cell).IsFree());
    EXPECT_FALSE(IsShown(cell.menu + "/PickerWindow"));
    Press(cell.menu + "/Exit");
    // Clears the place for the next row's building.
    building->GetNode().DestroyNow();
  }
}

TEST_F(FarmMenusTest, ABuildingsMenuLeavesOnlyTheQuestsOfTheHud) {
  for (const Cell& cell : cells) {
    SCOPED_TRACE(cell.building);
    const auto building = Put(cell.building);
    Open(building);
    EXPECT_TRUE(At("QuestsView")->IsActive());
    EXPECT_FALSE(IsShown("Joystick"));
    Press(cell.menu + "/Exit");
    EXPECT_TRUE(IsShown("Joystick"));
    building->GetNode().DestroyNow();
  }
}

TEST_F(FarmMenusTest, AStackThatDoesNotFitIntoTheBagStaysInItsCell) {
  FillBag();
  for (const Cell& cell : cells) {
    SCOPED_TRACE(cell.building);
    const auto building = Put(cell.building);
    Open(building);
    SlotOf(cell).Add(Stack(cell.item, 5));
    Step(2);
    // Read after the steps, so the comparison below covers the tap alone.
    const int held = SlotOf(cell).Count();
    Tap(cell.path);
    EXPECT_EQ(SlotOf(cell).Count(), held);
    EXPECT_EQ(CountOf(cell.item), 0);
    EXPECT_FALSE(IsShown(cell.menu + "/PickerWindow"));
    Press(cell.menu + "/Exit");
    building->GetNode().DestroyNow();
  }
}

TEST_F(FarmMenusTest, WaterThatDoesNotFitIntoTheBagStaysInTheBed) {
  FillBag();
  const auto bed = Put<GardenBed>("garden/bed");
  bed->Pour(Stack("water", 3));
  Open(bed);
  Press("Water/Minus");
  EXPECT_TRUE(IsShown("MessagePanel/Text"));
  EXPECT_EQ(bed->Supplies().WaterInventory().GetAllCount(), 3);
}

TEST_F(FarmMenusTest, WithAFullBagThePlayerCanSellButNotBuy) {
  // Goes in before the stones. Selling one carrot pays 12 coins and leaves the other in its slot,
  // so the bag is still full when the player tries to buy.
  Carried().AddItem(Stack("carrot", 2));
  FillBag();
  const int coins = Carried().GetCountMoney();
  Open(Put("crafting/trader"));
  // The same button closes both kinds of deal; the card chosen decides whether the player sells or
  // buys.
  Press("TraderMenu/Buy");
  ASSERT_EQ(Carried().GetCountMoney(), coins + 12);

  Press("TraderMenu/Card2");  // Carrot seeds.
  Press("TraderMenu/Buy");
  EXPECT_TRUE(IsShown("MessagePanel/Text"));
  EXPECT_EQ(Carried().GetCountMoney(), coins + 12);
  EXPECT_EQ(CountOf("carrot_seeds"), 0);
}

TEST_F(FarmMenusTest, AStationsMarkerFollowsItsJobUntilTheGoodsAreTaken) {
  const auto kiln = Put<CraftObject>("crafting/kiln");
  kiln->StartCraft(*player, *engine::LoadAsset<core::RecipeData>("recipes/kiln/brick"), 2);
  // Waits a little over a second before looking, here and below, so the marker has time to
  // refresh. The kiln has no fuel yet, so the marker shows the error.
  StepSeconds(1.1);
  const auto marker = engine::FindComponent<ui::TargetView>();
  ASSERT_TRUE(marker);
  const auto shows = [&](const char* part) { return marker->GetNode().Find(part)->IsActive(); };
  EXPECT_EQ(marker->GetNode().Find("Count")->Get<engine::Label>()->Text(), "x2");
  EXPECT_TRUE(shows("Error"));

  kiln->FuelInventory()->AddItem(Stack("wood", 2), true);
  PassSeconds(5);
  StepSeconds(1.1);
  EXPECT_TRUE(shows("Time") && !shows("Error"));

  // Boosting finishes the job, so neither the time nor the error is left to show, but the marker
  // stays until the goods are taken.
  kiln->Boost();
  StepSeconds(1.1);
  EXPECT_FALSE(shows("Time") || shows("Error"));

  kiln->Take(*player);
  Step(2);
  // The reference turns false once the marker itself has been destroyed.
  EXPECT_FALSE(marker);
}

}  // namespace
}  // namespace tests
