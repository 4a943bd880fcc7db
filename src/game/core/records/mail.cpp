/*
 * Marks stored letters as read and filters them into copied lists; since Read goes by address, a
 * letter from those lists cannot be passed to it.
 */
#include "game/core/records/mail.h"

#include <algorithm>

namespace core {

void Mail::Read(const Letter& letter) {
  for (int index = 0; index < Count(); ++index) {
    if ((*this)[index] != &letter) continue;
    Set(index, letter.GetReadedLetter());
    // Stop here: `letter` refers to the entry just replaced.
    return;
  }
}

bool Mail::IsContainceNonReadLetter() const {
  return std::ranges::any_of(*this, [](const Letter& letter) { return !letter.IsRead(); });
}

std::vector<Letter> Mail::GetLetters(TypeLetter typeLetter) const {
  std::vector<Letter> letters;
  std::ranges::copy_if(*this, std::back_inserter(letters),
                       [&](const Letter& letter) { return letter.GetTypeLetter() == typeLetter; });
  return letters;
}

std::vector<Letter> Mail::GetNonReadLetters() const {
  std::vector<Letter> letters;
  std::ranges::copy_if(*this, std::back_inserter(letters),
                       [](const Letter& letter) { return !letter.IsRead(); });
  return letters;
}

}  // namespace core
