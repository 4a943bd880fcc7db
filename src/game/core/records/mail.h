#pragma once

#include "game/core/records/letter.h"
#include "game/core/save/tree/data_collection.h"

namespace core {

/// The branch of the save that holds the player's letters, in the order they were sent.
/// Not built yet: reading a letter, and the lists that the mailbox shows.
class Mail : public core::save::DataCollection<Letter> {
 public:
  Mail() : DataCollection("mail.data") {}
};

}  // namespace core
