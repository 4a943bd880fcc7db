#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/fields/fields_fwd.h"
#include "engine/base/values/date_time.h"
#include "game/core/records/mail.h"
#include "game/core/save/tree/build_basket.h"
#include "game/core/save/tree/inventory.h"
#include "game/core/save/tree/locations.h"
#include "game/core/save/tree/non_player_characters.h"
#include "game/core/save/tree/player.h"
#include "game/core/save/tree/quests.h"
#include "game/core/save/upload_data.h"

namespace core {

class ChangeQueue;

/// The save tree: all that is kept of a player's game. Its JSON is the guest's file and the state
/// on the game server. Gameplay changes it through its branches, which record each change, and then
/// calls `SaveManager::Save`.
class Data {
 public:
  static void Describe(engine::Fields<Data>& fields);

  /// The tree of a player who has never saved.
  static std::shared_ptr<Data> Default();

  /// How `Parse` takes a member of the wrong kind, or null where a value belongs: as an error, as
  /// for a server's answer, or as a missing member, as for the guest's file.
  enum class Kinds { Refused, Mended };

  /// Throws `engine::Error` for a text that is not JSON or not a record, or that has a member of
  /// the wrong kind which is to be refused. A number outside its field's range reads as the nearest
  /// within, and a stack of some unknown item as an empty one. Each mend is logged as a warning.
  static std::shared_ptr<Data> Parse(std::string_view json, Kinds kinds = Kinds::Refused);
  std::string ToJson() const;

  /// What `Parse` mended, one line for each member, which it names by its path.
  const std::vector<std::string>& Mended() const { return mended; }

  /// The changes that wait to be saved. The queue outlives the trees.
  static ChangeQueue& UploadDatas();
  /// Queues a change, unless the save manager is not initialised.
  static void AddUploadData(UploadData change);

  save::Player& Player() { return player; }
  save::Inventory& Inventory() { return inventory; }
  save::Locations& Locations() { return locations; }
  save::NonPlayerCharacters& NonPlayerCharacters() { return nonPlayerCharacters; }
  save::BuildBasket& BuildBasket() { return buildBasket; }
  save::Quests& Quests() { return quests; }
  core::Mail& Mail() { return mail; }

  /// Takes the letters that a store holds, and so records nothing.
  void UpdateMail(const core::Mail& stored) { mail = stored; }

  /// When it was last saved.
  engine::DateTime Date() const;
  bool IsDateReadable() const;
  bool IsNeverSaved() const { return Date() == engine::DateTime(); }
  /// Stamps it with the game clock, if more than a second has passed.
  void SetDate();

  /// The version of the game that last wrote it.
  const std::string& Version() const { return version.value; }
  /// Stamps it with the running version.
  void SetVersion();

 private:
  save::Player player;
  save::Inventory inventory;
  save::Locations locations;
  save::NonPlayerCharacters nonPlayerCharacters;
  save::BuildBasket buildBasket;
  save::Quests quests;
  core::Mail mail;
  save::StringValue date;
  save::StringValue version;
  std::vector<std::string> mended;
};

}  // namespace core
