#pragma once

#include <optional>
#include <vector>

#include "game/core/catalogue/resurces.h"
#include "game/core/records/sort.h"
#include "game/puzzles/puzzle_object.h"

namespace core {
class Slot;
}

namespace quests {
class QuestData;
}

namespace puzzles {

class GarbageData;
class GarbageSortObject;

/// A recycling machine. The player brings it a bag of trash and sorts the bag's garbage on the
/// machine's board; the sorted garbage comes out as goods, which wait in the machine until the
/// player comes back for them. The job is saved with the machine; a game in progress is not, and
/// the trash stays with the player until the game is won.
class WasteRecyclingObject : public PuzzleObject {
 public:
  static void Describe(engine::Fields<WasteRecyclingObject>& fields);
  void Validate(engine::Problems& problems) const override;

  /// Undos of a game that cost nothing.
  static constexpr int kFreeReturns = 3;

  /// The job, if there is one.
  const std::optional<core::Sort>& Sort() const { return sort; }
  engine::Ref<GarbageSortObject> Board() const { return garbageSort; }

  /// Not while a job is under way with nothing yet to collect, nor while the board is closing a
  /// won game.
  bool IsCanInteract() const override;
  /// While it holds a job.
  bool IsSolvedForQuests() const override { return sort && !sort->IsEmpty(); }

  void OnPersonSelect(objects::Person person, bool value) override;
  /// Opens the sorting menu, or hands over the goods that wait here.
  void OnInteractive(objects::Person person) override;

  /// Deals a game for the trash in `chosen`. False when the board cannot start one now.
  bool StartSort(engine::Ref<core::Slot> chosen, engine::Ref<player::PlayerController> player);
  /// The energy that the next undo costs.
  int GetPriceReturn() const;
  /// Undoes the last move, for its price in energy. Nothing happens, and nothing is paid, when
  /// the player has too little energy or the board refuses.
  void ReturnLastMove();
  /// Abandons the game; the trash stays with the player.
  void ExitSort();

  /// The board has sorted everything: the trash becomes a job, and the player is let go. If the
  /// player has meanwhile left and the trash is no longer where it was, nothing comes of it.
  void Finish() override;

  using PuzzleObject::Spawn;
  void Spawn(const core::LocationObject& record) override;
  core::LocationObject GetLocationObject() const override;

 private:
  void Update() override;
  void OnUpdateInvenory(core::Slot& /*slot*/) override {}

  /// What the sorted trash yields: the quest's goods, else what the bag holds, else the kinds.
  std::vector<core::FastItem> Yield(const core::FastItem& trash) const;
  /// Moves what fits of the goods to the player.
  void TakeSortGarbage(player::PlayerController& player);
  void ShowProgress() const;
  void ShowReady() const;
  void HideMarker() const;
  engine::Ref<engine::Sprite> JobIcon() const;

  engine::Ref<GarbageSortObject> garbageSort;
  engine::Ref<quests::QuestData> quest;  ///< While it runs, the goods are `resources`.
  std::vector<core::Resurce> resources;

  std::optional<core::Sort> sort;
  engine::Ref<core::Slot> slot;     ///< Where the trash of the game lies.
  int trashItemId = core::kNoItem;  ///< What lay there when the game began.
  engine::Ref<player::PlayerController> sortingPlayer;
  std::vector<engine::Ref<GarbageData>> garbageDatas;  ///< The kinds of the game.
};

}  // namespace puzzles
