/*
 * Plays the garbage sorting game on a real station, from dealing a bag to collecting the goods.
 * `EnterWithStation` must run first, since it sets the station, board, player and bag that the
 * other helpers use; `Play` then deals a game. `Shown` copies the board into plain lists of kinds,
 * on which `Solve` searches with the same pouring rules, and `Win` replays the moves it finds as
 * taps. The tests read results from the board, the bag and the saved location record. Two small
 * tests at the end check a piece's turning and the spring of its mesh without a station.
 */
#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "engine/assets/assets.h"
#include "engine/scene/node.h"
#include "game/core/records/status_value.h"
#include "game/core/save/location_object.h"
#include "game/puzzles/garbage_sort/container.h"
#include "game/puzzles/garbage_sort/garbage_data.h"
#include "game/puzzles/garbage_sort/garbage_mesh.h"
#include "game/puzzles/garbage_sort/garbage_sort_object.h"
#include "game/puzzles/garbage_sort/garbage_view.h"
#include "game/puzzles/garbage_sort/waste_recycling_object.h"
#include "tests/game/world/level_test.h"

namespace puzzles {
namespace {

using engine::Ref;
using Tubes = std::vector<std::vector<int>>;  ///< Kinds by id, bottom first, for each container.

constexpr std::string_view kID = "STATIC_SCENE_10";
// The search relies on this being the size of a container on the board as well; with another value
// `Pour` would predict different moves from those the taps make.
constexpr int kCapacity = 4;

bool IsFull(const std::vector<int>& tube) {
  // The size is compared first, so `front()` is not reached for an empty tube.
  return static_cast<int>(tube.size()) == kCapacity &&
         std::ranges::count(tube, tube.front()) == kCapacity;
}

/// Pours as the board does: the run on top, as much of it as fits. A full tube of one kind is done.
bool Pour(Tubes& tubes, std::size_t from, std::size_t to) {
  std::vector<int>& source = tubes[from];
  std::vector<int>& target = tubes[to];
  // A finished tube is closed as a source, just as it takes no taps on the board. Since an empty
  // source is refused here, the `back()` calls below are valid.
  if (from == to || source.empty() || IsFull(source)) return false;
  if (static_cast<int>(target.size()) >= kCapacity) return false;
  if (!target.empty() && target.back() != source.back()) return false;
  const int kind = source.back();
  // The pour stops at the first piece of another kind or when the target is full. From {1, 2, 2,
  // 2} onto {3, 3, 2} a single 2 fits, which leaves {1, 2, 2} and {3, 3, 2, 2}.
  while (!source.empty() && source.back() == kind && static_cast<int>(target.size()) < kCapacity) {
    target.push_back(kind);
    source.pop_back();
  }
  return true;
}

// Empty tubes count as sorted, as the spare ones must be free again at the end. A tube with four
// of one kind passes; one with two of a kind does not, even if nothing else is in it.
bool IsSorted(const Tubes& tubes) {
  return std::ranges::all_of(
      tubes, [](const std::vector<int>& tube) { return tube.empty() || IsFull(tube); });
}

/// A way to sort the tubes, found by a search through every position.
bool Solve(Tubes tubes, std::set<Tubes>& seen, std::vector<std::pair<int, int>>& moves) {
  if (IsSorted(tubes)) return true;
  // Pours can lead back to an earlier position, so without this set the recursion might not end. A
  // position that has failed once is also not searched again by another route.
  if (!seen.insert(tubes).second) return false;
  for (std::size_t from = 0; from < tubes.size(); ++from) {
    for (std::size_t to = 0; to < tubes.size(); ++to) {
      // The pour works on a copy, so the next pair of tubes starts from the same position.
      Tubes next = tubes;
      if (!Pour(next, from, to)) continue;
      moves.emplace_back(static_cast<int>(from), static_cast<int>(to));
      if (Solve(next, seen, moves)) return true;
      // Takes back a move that led nowhere, so on success `moves` holds just the path from the
      // first position to the sorted one.
      moves.pop_back();
    }
  }
  return false;
}

class GarbageSortTest : public tests::LevelTest {
 protected:
  /// The town's machine, and the player beside it with a bag of rubbish. With a record, the machine
  /// is restored from it, as a location restores its objects.
  void EnterWithStation(std::optional<core::LocationObject> record = std::nullopt) {
    Enter();
    const Ref<engine::Node> node =
        engine::LoadAsset<engine::Node>("templates/objects/sorting/station")->Instantiate();
    station = node->Get<WasteRecyclingObject>();
    if (record) {
      // The identity is overwritten here, so a test needs to fill in only the part of the record
      // it is about.
      record->GlobalID = kID;
      record->ObjectID = -1;
      record->TypeObject = core::TypeObject::WasteRecycling;
      station->Spawn(*record);
    } else {
      // Without a record the station still needs the known id, because `Saved` finds its record by
      // it.
      station->UpdateGlobalID(std::string(kID));
    }
    ASSERT_TRUE(StepUntil([&] { return station->IsSpawned(); }, 3));
    board = station->Board();
    player = player::PlayerManager::GetPlayerController();
    Carried().AddItem(Stack("trash_bag"));
    // The slot is kept and not the item, because a game is started for a slot. It must be looked
    // up after the bag has been added.
    bag = BagSlot();
  }

  static Ref<core::Item> Bag() { return engine::LoadAsset<core::Item>("items/trash_bag"); }

  Ref<core::Slot> BagSlot() const {
    for (const auto& slot : Carried().MainInvenory()->Slots()) {
      if (slot->IsEqualsItem(Stack("trash_bag").ID())) return slot.get();
    }
    return {};
  }

  /// Uses the machine and deals a game for the bag, then waits until it takes taps.
  void Play() {
    station->OnInteractive(player);
    ASSERT_TRUE(station->IsUse());
    ASSERT_TRUE(station->StartSort(bag, player));
    // Gives the dealt pieces time to come to rest before a test taps.
    StepSeconds(2);
  }

  Ref<Container> Tube(int index) const { return board->Containers().at(index); }

  Tubes Shown() const {
    Tubes tubes;
    for (const Ref<Container>& container : board->Containers()) {
      // Inactive containers are left out, so an index into the result matches `Tube` only while
      // the active containers come first, which the test of the deal checks.
      if (!container->IsActive()) continue;
      std::vector<int>& tube = tubes.emplace_back();
      for (const auto& piece : container->Garbages()) tube.push_back(piece->Data()->ID());
    }
    return tubes;
  }

  /// Taps one container and then another, and waits for the pour.
  void Move(int from, int to) {
    board->OnClickContainer(Tube(from));
    board->OnClickContainer(Tube(to));
    Settle();
  }

  /// Until the last piece of a pour or an undo has landed.
  void Settle() {
    // One step goes first, so that a pour which begins with the next frame is not taken for one
    // already over.
    Step();
    ASSERT_TRUE(StepUntil([&] { return !board->IsMovement(); }, 5));
    Step();
  }

  /// The first move from a dealt container into a spare one.
  std::pair<int, int> AnyMove() const {
    const Tubes tubes = Shown();
    for (int to = 0; to < static_cast<int>(tubes.size()); ++to) {
      if (tubes[to].empty()) return {0, to};
    }
    // Reached only when no tube is empty. Tapping the same tube twice chooses it and lets it go,
    // so this pair pours nothing.
    return {0, 0};
  }

  /// Plays the game to its end, by taps.
  void Win() {
    std::set<Tubes> seen;
    std::vector<std::pair<int, int>> moves;
    ASSERT_TRUE(Solve(Shown(), seen, moves)) << "every deal can be sorted";
    // The pairs index the tubes as `Shown` listed them before the first tap. Each pour has to land
    // before the next, or the board would differ from the position searched.
    for (const auto& [from, to] : moves) Move(from, to);
    ASSERT_TRUE(board->IsClosing());
  }

  // Returns a copy of the record as it is now, so a test calls it again after each change instead
  // of keeping the result.
  std::optional<core::LocationObject> Saved() const {
    for (const auto& record : Locations().ViewObjects(kPlace)) {
      if (record.GlobalID == kID) return record;
    }
    return std::nullopt;
  }

  Ref<WasteRecyclingObject> station;
  Ref<GarbageSortObject> board;
  Ref<player::PlayerController> player;
  Ref<core::Slot> bag;
};

TEST_F(GarbageSortTest, ADealHasEachKindFourTimesAndTwoSpareTubes) {
  EnterWithStation();
  Play();
  const int kinds = Bag()->CountGarbageSort();
  const int active = static_cast<int>(std::ranges::count_if(
      board->Containers(), [](const Ref<Container>& tube) { return tube->IsActive(); }));
  // With three kinds and two additional containers, for example, five would be active.
  EXPECT_EQ(active, kinds + board->CountAdditionalContainers());

  std::map<int, int> counts;
  for (const auto& tube : Shown()) {
    for (const int kind : tube) ++counts[kind];
  }
  EXPECT_EQ(static_cast<int>(counts.size()), kinds);
  for (const auto& [kind, count] : counts) EXPECT_EQ(count, kCapacity) << "kind " << kind;
  for (int index = 0; index < active; ++index) {
    EXPECT_EQ(Tube(index)->IsEmpty(), index >= kinds) << "the spares come last";
    EXPECT_EQ(Tube(index)->IsOutlined(), index < kinds) << "the opening hint shows the dealt";
  }
}

TEST_F(GarbageSortTest, ATapChoosesAndASecondPoursTheRunOnTop) {
  EnterWithStation();
  Play();
  board->OnClickContainer(Tube(0));
  EXPECT_EQ(board->CurrentContainer(), Tube(0));
  board->OnClickContainer(Tube(0));
  EXPECT_FALSE(board->CurrentContainer()) << "the same tube again lets go";

  const int spare = Bag()->CountGarbageSort();
  // The length of the run is read before the pour, because the pour takes these pieces out of the
  // tube.
  const int run = static_cast<int>(Tube(0)->GetLastGarbages(kCapacity).size());
  const Ref<GarbageData> kind = Tube(0)->GetLastGarbage();
  Move(0, spare);
  EXPECT_EQ(Tube(spare)->CountGarbages(), run);
  EXPECT_EQ(Tube(spare)->GetLastGarbage(), kind);
  // A light stands for a match between two neighbouring pieces, so a run of one lights none and a
  // run of three lights two.
  EXPECT_EQ(Tube(spare)->LitLights(), run - 1);
  ASSERT_EQ(board->Moves().size(), 1u);
  EXPECT_EQ(board->Moves().back().MaxCount, run);

  // The other spare tube is still empty here, as the pour went into the first one.
  board->OnClickContainer(Tube(spare + 1));
  EXPECT_FALSE(board->CurrentContainer()) << "an empty tube is no choice";
}

// A deal may put a whole set of one kind in a tube: it is sorted already, or the game could never
// end, since a finished tube takes no taps.
TEST_F(GarbageSortTest, ATubeDealtWholeIsSortedAlready) {
  EnterWithStation();
  const Ref<Container> tube = Tube(0);
  int finished = 0;
  // Fills the tube directly instead of through a random deal, so the case of four equal pieces is
  // certain. The callback counts how often the tube reports itself finished, which must be once.
  tube->Init(std::vector<Ref<GarbageData>>(Container::kPiecesOfAKind, board->Kinds().front()),
             Container::kPiecesOfAKind, nullptr, [&](const Ref<Container>&) { ++finished; });
  StepSeconds(2);
  EXPECT_TRUE(tube->IsFinished());
  EXPECT_EQ(finished, 1);
}

TEST_F(GarbageSortTest, UndosAfterTheThirdCostEnergy) {
  EnterWithStation();
  Play();
  const int price = Bag()->PriceReturn();
  core::StatusValue& energy = Status().Energy();
  energy.SetValue(100);
  const Tubes dealt = Shown();
  for (int undo = 1; undo <= 4; ++undo) {
    // The price is read before the undo it applies to: undos 1 to 3 are free and the fourth costs
    // `price`. That is why the energy after the loop is down by one price and not four.
    EXPECT_EQ(station->GetPriceReturn(), undo <= WasteRecyclingObject::kFreeReturns ? 0 : price);
    const auto [from, to] = AnyMove();
    Move(from, to);
    station->ReturnLastMove();
    Settle();
    EXPECT_EQ(Shown(), dealt) << "undo " << undo << " takes the move back";
  }
  EXPECT_EQ(energy.Value(), 100 - price);
  EXPECT_EQ(board->ReturnCount(), 4);

  const auto [from, to] = AnyMove();
  Move(from, to);
  const Tubes moved = Shown();
  // One point short of the price is the closest case that must still be refused. Neither the board
  // nor the energy may change.
  energy.SetValue(static_cast<float>(price - 1));
  station->ReturnLastMove();
  Settle();
  EXPECT_EQ(Shown(), moved) << "too little energy refuses the undo";
  EXPECT_EQ(energy.Value(), static_cast<float>(price - 1));
}

TEST_F(GarbageSortTest, AWonGameTurnsTheBagIntoGoodsToCollect) {
  EnterWithStation();
  Play();
  std::vector<Ref<GarbageData>> kinds;
  // The board may know more kinds than were dealt, so only those on show are kept. They are
  // gathered before `Win`, since the containers are emptied when the closing ends.
  for (const Ref<GarbageData>& kind : board->Kinds()) {
    if (std::ranges::any_of(
            Shown(), [&](const auto& tube) { return std::ranges::count(tube, kind->ID()); })) {
      kinds.push_back(kind);
    }
  }
  Win();
  EXPECT_FALSE(board->ReturnLastMove()) << "no undo once the closing has begun";
  board->OnClickContainer(Tube(0));
  EXPECT_FALSE(board->CurrentContainer()) << "nor a tap";
  EXPECT_FALSE(station->IsCanInteract()) << "nor a new game";
  EXPECT_FALSE(station->StartSort(bag, player));

  // Waits out the pause and the exit, with a tenth of a second to spare.
  StepSeconds(GarbageSortObject::kClosingPause + GarbageSortObject::kClosingExit + 0.1);
  EXPECT_FALSE(BagSlot()) << "the bag is used up";
  EXPECT_FALSE(station->IsUse()) << "the player is let go";
  ASSERT_TRUE(station->Sort());
  EXPECT_TRUE(station->IsSolvedForQuests());
  EXPECT_TRUE(board->Containers().front()->IsEmpty());
  // The job exists as soon as the closing ends, but its completion is checked one frame later.
  Step();
  EXPECT_TRUE(station->Sort()->IsFinished());
  ASSERT_TRUE(Saved());
  EXPECT_FALSE(Saved()->Sort.IsEmpty());
  EXPECT_FALSE(Saved()->Inventory.empty()) << "the goods wait in the saved machine";
  EXPECT_TRUE(station->IsCanInteract());

  const auto held = [](const Ref<GarbageData>& kind) {
    return Carried().GetCount(kind->Item()->ID(), false);
  };
  std::map<int, int> before;
  // The player may already hold some of these items, so the gain is measured against the counts
  // before collecting.
  for (const auto& kind : kinds) before[kind->ID()] = held(kind);
  station->OnInteractive(player);
  EXPECT_FALSE(station->IsUse()) << "collecting opens no menu";
  for (const auto& kind : kinds) {
    EXPECT_GE(held(kind), before[kind->ID()] + 1) << "each kind yields its item: " << kind->Name();
  }
  EXPECT_FALSE(station->Sort());
  EXPECT_TRUE(Saved()->Sort.IsEmpty());
  EXPECT_TRUE(Saved()->Inventory.empty());
}

TEST_F(GarbageSortTest, LeavingDuringTheClosingStillSortsTheBagThatIsThere) {
  EnterWithStation();
  Play();
  Win();
  // The player leaves while the closing still runs; its timer goes on, and the bag is used up when
  // it ends.
  station->ExitSort();
  EXPECT_FALSE(station->IsUse());
  StepSeconds(GarbageSortObject::kClosingPause + GarbageSortObject::kClosingExit + 0.1);
  EXPECT_FALSE(BagSlot());
  EXPECT_TRUE(station->Sort());
}

TEST_F(GarbageSortTest, LeavingDuringTheClosingSortsNothingOnceTheBagIsGone) {
  EnterWithStation();
  Play();
  Win();
  station->ExitSort();
  // `bag` still names the slot that the game was started for. Another item added after the removal
  // may land in that same slot, so the station has to check what is in it and not just that it is
  // there.
  bag->Remove();
  Carried().AddItem(Stack("trash_sack"));
  StepSeconds(GarbageSortObject::kClosingPause + GarbageSortObject::kClosingExit + 0.1);
  EXPECT_FALSE(station->Sort()) << "no job for a bag that is not there";
  EXPECT_EQ(CountOf("trash_sack"), 1) << "and what took its place is left alone";
}

TEST_F(GarbageSortTest, LeavingMidGameKeepsTheBagAndTheNextGameStartsUnchosen) {
  EnterWithStation();
  Play();
  board->OnClickContainer(Tube(0));
  station->ExitSort();
  EXPECT_FALSE(station->IsUse());
  EXPECT_TRUE(BagSlot()) << "the bag stays with the player";
  EXPECT_FALSE(board->CurrentContainer());
  EXPECT_TRUE(std::ranges::all_of(board->Containers(),
                                  [](const Ref<Container>& tube) { return tube->IsEmpty(); }));

  Play();
  const int spare = Bag()->CountGarbageSort();
  // Tube 0 was chosen when the last game was left. Had that choice survived, this tap on an empty
  // spare would be the second one and would pour.
  board->OnClickContainer(Tube(spare));
  StepSeconds(2.2);
  EXPECT_TRUE(board->Moves().empty()) << "the first tap of a game pours from nowhere";
}

TEST_F(GarbageSortTest, APendingJobIsDoneOnTheFirstFrameAfterARestore) {
  core::LocationObject record;
  // The job holds two pieces of plastic as its result, and the station's own inventory receives
  // them once the job is done.
  record.Sort = core::Sort(Stack("trash_bag").ID(), {Stack("plastic", 2)}, 0);
  EnterWithStation(record);
  Step();
  ASSERT_TRUE(station->Sort());
  EXPECT_TRUE(station->Sort()->IsFinished());
  EXPECT_EQ(station->GetInventory().GetCount(Stack("plastic").ID()), 2);
  // A restored station may not be open for use while it has nothing to hand out.
  EXPECT_FALSE(station->IsCanInteract() && station->GetInventory().IsEmpty());
}

TEST_F(GarbageSortTest, AMachineWithoutAJobHasNoneAfterARestore) {
  // The default record carries an empty `Sort`, which must not be restored as a job.
  EnterWithStation(core::LocationObject{});
  Step();
  EXPECT_FALSE(station->Sort()) << "an empty record is no job";
  EXPECT_FALSE(station->IsSolvedForQuests());
  EXPECT_TRUE(station->IsCanInteract());
}

TEST(GarbageViewTest, APieceRightsItselfToTheNearestQuarterTurn) {
  // A tie goes to the lower quarter: 45 gives 0 and 135 gives 90. From 316 on the nearest turn is
  // the full circle, which is given as 0 and not 360.
  const std::pair<float, float> cases[] = {{0, 0},     {45, 0},    {46, 90},   {100, 90}, {135, 90},
                                           {200, 180}, {226, 270}, {315, 270}, {316, 0},  {350, 0}};
  for (const auto& [roll, upright] : cases) {
    EXPECT_EQ(GarbageView::UprightRoll(roll), upright) << roll;
  }
}

TEST(GarbageMeshTest, ASpringSettlesOnItsTarget) {
  GarbageMesh::JellyVertex spring(0, {0, 0, 0});
  const engine::Vector3 target{0.2f, -0.1f, 0.05f};
  for (int step = 0; step < 200; ++step) spring.Snake(target);
  // The comparison is exact, so merely coming close to the target within the 200 steps would not
  // pass.
  EXPECT_EQ(spring.Position, target) << "it snaps on once it has nearly stopped";
}

}  // namespace
}  // namespace puzzles
