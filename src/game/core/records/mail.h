#pragma once

#include <vector>

#include "game/core/records/letter.h"
#include "game/core/save/tree/data_collection.h"

namespace core {

/// The branch of the save that holds the player's letters, in the order they were sent. The game
/// server may add letters to it, which come with the next load of the save.
class Mail : public core::save::DataCollection<Letter> {
 public:
  Mail() : DataCollection("mail.data") {}

  /// Marks the letter read, in its place. It has to be the stored letter itself, as `begin()` or
  /// `operator[]` gives it: a copy, however alike, changes nothing.
  void Read(const Letter& letter);

  bool IsContainceNonReadLetter() const;
  /// New lists, in the order the letters were sent.
  std::vector<Letter> GetLetters(TypeLetter typeLetter) const;
  std::vector<Letter> GetNonReadLetters() const;
};

}  // namespace core
