/*
 * Plays the storage menu, the loot panel and the inventory toggle through widget calls and bus
 * events, then compares what the bag, the container and the saved record hold. Open() spawns a
 * container, interacts with it and looks up the menu, so `container` and `menu` are unset until it
 * has run; Loot() does the like for `chest`. Sum() folds bag and container into totals by item,
 * which must survive the moves between them.
 */
#include <map>

#include "engine/base/values/random.h"
#include "engine/render/camera.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/inspection.h"
#include "engine/widgets/text/label.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/event_bus.h"
#include "game/events/menu_handlers.h"
#include "game/events/message_handlers.h"
#include "game/events/object_menu_handlers.h"
#include "game/objects/storage/container.h"
#include "game/player/states/inventory_interact_state.h"
#include "game/ui/menus/loot/mini_inventory_panel.h"
#include "game/ui/menus/storage/storage_menu.h"
#include "tests/game/world/level_test.h"

namespace objects {
namespace {

using core::EventBus;
using engine::Ref;
using Totals = std::map<int, int>;  ///< By item id.

class StorageTest : public tests::LevelTest {
 protected:
  StorageTest() {
    Enter();
    player = player::PlayerManager::GetPlayerController();
    engine::LoadAsset<engine::Node>("templates/menu_host")->Instantiate();
    Step(2);
  }

  // Adds a new asset for each call, named thing1, thing2 and so on, so that two objects of one
  // kind do not share a name.
  template <class T>
  Ref<T> Create(std::string_view type, std::string_view kind) {
    const std::string name = fmt::format("thing{}", ++things);
    Add(name, fmt::format(R"("components": [
        {{"$type": "{}", "data": "objects/{}", "objectKey": "LOOT_BOX"}}])",
                          type, kind));
    return engine::Instantiate(engine::LoadAsset<T>(name));
  }

  void Open(std::string_view kind) {
    container = Create<Container>("Container", kind);
    container->Spawn();
    Step(2);
    container->OnInteractive(player);
    menu = engine::FindComponent<ui::StorageMenu>();
  }

  // The stacks go in before the chest is spawned and touched, so the panel opens on the full list.
  void Loot(const std::vector<core::FastItem>& stacks) {
    chest = Create<InteractiveGameObject>("Chest", "finds/treasure");
    chest->UpdateResurces(stacks, false);
    chest->Spawn();
    chest->OnInteractive(player);
    Step(2);
  }

  static core::Inventory& Bag() { return *Carried().MainInvenory(); }
  // Asks for as many pickaxes as the bag has slots, which leaves no slot empty even if some were
  // taken before. Partly filled stacks keep their room, as the tests with wood and stone rely on.
  static void FillBag() { Bag().AddItem(Stack("pickaxe", Bag().CountSlots()), false); }
  int Stored(const std::string& item) {
    return container->GetInventory().GetCount(Stack(item).ID());
  }
  // The last record at the place, as a copy taken at the call. At least one must exist, since
  // back() of an empty list is undefined.
  static core::LocationObject LastRecord() { return Locations().ViewObjects(kPlace).back(); }

  Ref<engine::Node> At(std::string_view path) { return world.Root().Find(path); }
  // A path that finds no node counts as not shown. The helpers below use the node straight away,
  // so their path must exist.
  bool IsShown(std::string_view path) { return At(path) && engine::IsWidgetVisible(*At(path)); }
  const std::string& Text(std::string_view path) { return At(path)->Get<engine::Label>()->Text(); }
  Ref<ui::CellView> Cell(std::string_view path) { return At(path)->Get<ui::CellView>(); }
  void Press(std::string_view path) {
    At(path)->Get<engine::Button>()->onClick();
    Step(2);
  }

  static void Drag(Ref<ui::CellView> from, Ref<ui::CellView> to) {
    from->OnBeginDrag({});
    to->OnDrop({});
    from->OnEndDrag();
  }

  /// What the message panel says, which is then closed; nothing if it is not open.
  std::string TakeMessage() {
    Step(2);
    const std::string text = IsShown("MessagePanel/Text") ? Text("MessagePanel/Text") : "";
    EventBus::RaiseEvent(&events::IMessageUIHandler::CloseMessagePanel);
    Step(2);
    return text;
  }

  // Totals by item, however the stacks are divided: 120 wood in the bag and 45 stored make one
  // entry of 165. Empty stacks are skipped, because an entry of 0 would make two otherwise equal
  // maps differ.
  static Totals Sum(const std::vector<core::FastItem>& stored) {
    Totals totals;
    for (const auto& stacks : {Bag().GetFastItems(), stored}) {
      for (const core::FastItem& stack : stacks) {
        if (stack.Count() != 0) totals[stack.ID()] += stack.Count();
      }
    }
    return totals;
  }

  void ActAtRandom() {
    std::vector<Ref<ui::CellView>> cells = menu->GetNode().GetAllInChildren<ui::CellView>();
    std::erase_if(cells, [](Ref<ui::CellView> cell) { return !cell->GetSlot(); });
    // Picked before the cells without a stack are removed, so a drag may end on an empty cell. The
    // next pick comes after, so it has something to move.
    const Ref<ui::CellView> anywhere = engine::RandomOf(cells);
    std::erase_if(cells, [](Ref<ui::CellView> cell) { return !cell->HasStack(); });
    const Ref<ui::CellView> stack = engine::RandomOf(cells);

    switch (engine::RandomRange(0, 12)) {
      case 0:
        return menu->AddAll();
      case 1:
        return menu->TakeAll();
      case 2:
        return menu->Add(stack);
      case 3:
        return menu->Take(stack);
      case 4:
      case 5:
        return menu->Split(stack);
      // No drop or end follows, so the next move meets a drag that is still held.
      case 6:
        return stack->OnBeginDrag({});  // A second finger goes on meanwhile.
      case 7:
        return Drag(stack, engine::RandomOf(cells));
      default:
        return Drag(stack, anywhere);
    }
  }

  int things = 0;
  Ref<player::PlayerController> player;
  Ref<Container> container;
  Ref<ui::StorageMenu> menu;
  Ref<InteractiveGameObject> chest;
};

constexpr char kBagFull[] = "There is no room in your bag.";
constexpr char kContainerFull[] = "There is no room for that here.";

TEST_F(StorageTest, NoSequenceOfMovesCreatesOrDestroysAnItem) {
  // A fixed seed repeats the same moves, so the kind and move number printed by a failure can be
  // reached again.
  engine::SeedRandom(8);
  for (const char* kind : {"stock", "chest"}) {
    Bag().Clear();
    Bag().AddItems({Stack("wood", 120), Stack("pumpkin", 33), Stack("axe"), Stack("stone", 7)});
    Open(kind);
    container->GetInventory().AddItems(
        {Stack("filter", 47), Stack("wood", 45), Stack("carrot", 50), Stack("pumpkin", 41)});
    menu->UpdateView();
    // Counted after the items went in, not worked out from the numbers above, so a stack that
    // found no room would not upset the comparison.
    const Totals before = Sum(container->GetInventory().GetFastItems());

    for (int move = 0; move < 500; ++move) {
      ActAtRandom();
      ASSERT_EQ(Sum(container->GetInventory().GetFastItems()), before) << kind << move;
      // No step lies between, so the record has to follow each move at once.
      ASSERT_EQ(Sum(LastRecord().Inventory), before) << kind << move;
    }

    Cell("Bag/Cell1")->OnBeginDrag({});
    EventBus::RaiseEvent(&events::IStorageUIHandler::CloseStorage);
    Step(2);
    EXPECT_EQ(Sum(LastRecord().Inventory), before);
  }
}

TEST_F(StorageTest, ASceneChangeInMidDragLosesNothing) {
  Bag().AddItems({Stack("wood", 7)});
  Open("chest");
  container->GetInventory().AddItems({Stack("stone", 5)});
  const Totals before = Sum(LastRecord().Inventory);
  // One drag from each side is held when the scene goes, so a stack that had left its slot for
  // good would be missing below.
  Cell("Bag/Cell1")->OnBeginDrag({});
  Cell("Stored/Cell1")->OnBeginDrag({});

  Add("scenes/Elsewhere", "");
  engine::LoadScene("Elsewhere");
  ASSERT_TRUE(StepUntil([&] { return !menu; }));
  Reload();
  EXPECT_EQ(Sum(LastRecord().Inventory), before);
  // Wood and stone; without this, two empty totals would pass as equal.
  EXPECT_EQ(before.size(), 2u);
}

TEST_F(StorageTest, AskingForTheOpenInventoryClosesItWithItsPortrait) {
  const auto portrait = At("PortraitCamera")->Get<engine::Camera>();
  for (const bool isOpen : {true, false, true}) {
    EventBus::RaiseEvent(&events::IInventoryUIHandler::ShowInventory, &Carried());
    Step(2);
    EXPECT_EQ(IsShown("InventoryMenu/Exit"), isOpen);
    EXPECT_EQ(portrait->IsEnabled(), isOpen);
  }
}

TEST_F(StorageTest, AnotherContainerWaitsUntilTheOpenOneIsClosed) {
  Open("chest");
  container->GetInventory().AddItems({Stack("stone", 5)});
  const auto other = Create<Container>("Container", "chest");
  other->Spawn();
  EventBus::RaiseEvent(&events::IStorageUIHandler::ShowStorage, &Carried(), other);
  menu->UpdateView();
  // The other container was given nothing, so a menu that had switched to it would not show 5
  // here.
  EXPECT_EQ(Cell("Stored/Cell1")->GetSlot()->Count(), 5);
}

TEST_F(StorageTest, AStockTakesWhatFitsWhereverItIsDropped) {
  Bag().AddItems({Stack("stone", 30), Stack("axe")});
  Open("stock");
  menu->TakeAll();
  EXPECT_EQ(TakeMessage(), "");

  container->GetInventory().AddItems({Stack("stone", 40)});
  // The slot takes 50: of the 30 stone, 10 join the 40 and 20 stay in the bag.
  Drag(Cell("Bag/Cell1"), Cell("Stored/Cell1"));
  EXPECT_EQ(Stored("stone"), 50);
  EXPECT_EQ(CountOf("stone"), 20);
  EXPECT_EQ(TakeMessage(), "");

  Drag(Cell("Bag/Cell2"), Cell("Stored/Cell1"));
  EXPECT_EQ(TakeMessage(), kContainerFull);

  FillBag();
  container->GetInventory().AddItems({Stack("wood", 5)});
  menu->TakeAll();
  // The bag's 20 stone has room for 30 more, so 50 - 30 = 20 stay stored. Wood has no slot to go
  // to.
  EXPECT_EQ(Stored("stone"), 20);
  EXPECT_EQ(Stored("wood"), 5);
  EXPECT_EQ(TakeMessage(), kBagFull);
}

TEST_F(StorageTest, AnEmptiedChestStaysAndIsSaved) {
  Bag().AddItems({Stack("wood", 3)});
  Open("chest");
  EXPECT_FALSE(IsShown("StorageMenu/Upgrade"));
  menu->AddAll();
  EXPECT_EQ(LastRecord().TypeObject, core::TypeObject::Container);
  EXPECT_EQ(LastRecord().Inventory.size(), 1u);
  menu->TakeAll();
  // Unlike the treasure chest below, which is dead once its last stack is taken.
  EXPECT_FALSE(container->IsDead());
  EXPECT_TRUE(LastRecord().Inventory.empty());
}

TEST_F(StorageTest, EachUpgradeOfAStockChargesItsOwnCostAndSurvivesARestore) {
  Open("stock");
  for (const int capacity : {50, 100, 150}) {
    // Capacities 50, 100 and 150 pick upgrades 0, 1 and 2. The bag gets exactly that cost, so an
    // empty bag afterwards shows that this one was charged.
    Bag().AddItems(container->Data()->GetUpgrade(capacity / 50 - 1));
    Press("StorageMenu/Upgrade");
    ASSERT_TRUE(IsShown("UpgradeMenu/Confirm"));
    Press("UpgradeMenu/Confirm");
    EXPECT_TRUE(Bag().IsEmpty());
    EXPECT_EQ(LastRecord().MaxCountInSlot, capacity + 50);
  }
  EXPECT_FALSE(IsShown("StorageMenu/Upgrade"));

  container->GetInventory().AddItems({Stack("wood", 180)});
  // Built anew from the kind alone, so its level and its wood can only come from the record.
  container = Create<Container>("Container", "stock");
  container->Spawn(LastRecord());
  EXPECT_EQ(Stored("wood"), 180);
  EXPECT_EQ(container->LevelIndex(), 3);
}

TEST_F(StorageTest, LootThatDoesNotFitStaysInItsEntry) {
  Bag().AddItems({Stack("wood", 45)});
  FillBag();
  Loot({Stack("wood", 20), Stack("stone", 2), Stack("crystal", 40)});
  Press("LootPanel/TakeAll");
  // The crystals arrive although the bag is full. Of the 20 wood, 5 top the 45 up to 50 and 15
  // stay; the 2 stone stay too, so two entries are left.
  EXPECT_EQ(CountOf("crystal"), 40);
  EXPECT_EQ(CountOf("wood"), 50);
  EXPECT_EQ(Text("LootPanel/Entry1/Count"), "15");
  EXPECT_FALSE(At("LootPanel/Entry3"));
  EXPECT_EQ(TakeMessage(), kBagFull);

  // One icon for each item that has moved, but at most fifteen of a stack; and the original.
  StepSeconds(0.65);
  // Crystals give min(40, 15) = 15, wood the 5 that fitted and stone none: 21 with the original.
  EXPECT_EQ(At("PickUps")->Children().size(), 15u + 5 + 1);
  StepSeconds(2);
  EXPECT_EQ(At("PickUps")->Children().size(), 1u);
}

TEST_F(StorageTest, LootingEndsOneStepAwayOrWithTheLastStack) {
  const auto isLooting = [&] {
    return static_cast<bool>(player->CurrentState().As<player::InventoryInteractState>());
  };
  Loot({Stack("wood"), Stack("stone")});
  // At x = 0.9 the looting goes on, at 1.1 it has ended, and the panel and the player's state must
  // agree on it.
  for (const auto& [x, isOpen] : {std::pair{0.9f, true}, {1.1f, false}}) {
    player->MovePlayer(engine::Vector3(x, 0, 0));
    Step(2);
    EXPECT_EQ(IsShown("LootPanel/TakeAll"), isOpen);
    EXPECT_EQ(isLooting(), isOpen);
  }

  Loot({Stack("ore")});
  EXPECT_FALSE(At("LootPanel/Entry2"));
  At("LootPanel/Entry1")->Get<ui::ItemView>()->OnPointerClick({});
  Step(2);
  EXPECT_EQ(CountOf("ore"), 1);
  EXPECT_TRUE(chest->IsDead());
  EXPECT_FALSE(IsShown("LootPanel/TakeAll") || isLooting());
}

}  // namespace
}  // namespace objects
