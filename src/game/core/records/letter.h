#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/fields/fields_fwd.h"
#include "game/core/items/fast_item.h"

namespace core {

/// The tab of the mailbox that a letter is on. The numbers are saved.
enum class TypeLetter : std::uint8_t { Gaming = 0, System = 1 };

/// One letter to the player. It may bring items, and name a quest of the quest log that starts
/// when it is read.
class Letter {
 public:
  static void Describe(engine::Fields<Letter>& fields);

  Letter() = default;
  Letter(std::string text, TypeLetter typeLetter, std::vector<core::FastItem> items = {},
         std::string questName = "");

  /// A key of the string table "Mail", and also what tells one letter from another.
  const std::string& TextKey() const { return text; }
  std::string Text() const;  ///< In the current language.
  TypeLetter GetTypeLetter() const { return typeLetter; }
  /// A copy of the stacks that reading it grants: changing it leaves the letter as it is.
  std::vector<core::FastItem> Items() const { return items; }
  bool HasItems() const { return !items.empty(); }
  const std::string& QuestName() const { return questName; }  ///< Started on reading.
  bool QuestNameIsNull() const { return questName.empty(); }
  bool IsRead() const { return isRead; }

  /// The same letter, marked as read.
  Letter GetReadedLetter() const;

 private:
  std::string text;
  TypeLetter typeLetter = TypeLetter::Gaming;
  std::vector<core::FastItem> items;
  std::string questName;
  bool isRead = false;
};

}  // namespace core
