#pragma once

#include <string>

#include "engine/base/fields/fields_fwd.h"
#include "game/core/save/tree/save_data.h"

namespace core::save {

/// The save string of `engine::Dialogue`: the quest log and the script variables.
///
/// It is stored with apostrophes for its double quotes and dollar signs for its backslashes, so
/// only a text that has neither of its own comes back unchanged. A save string never has.
class Quests : public SaveData {
 public:
  static void Describe(engine::Fields<Quests>& fields);

  Quests() : SaveData("quests") {}

  std::string Value() const;
  void SetValue(std::string text);

 private:
  std::string value;
};

}  // namespace core::save
