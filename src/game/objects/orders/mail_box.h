#pragma once

#include "game/core/items/item.h"
#include "game/objects/interactive_object.h"

namespace objects {

/// The mailbox, where letters arrive. Not built yet: there are none, so it holds no letters.
class MailBox : public InteractiveObject {
 public:
  /// Whether one of its letters brings the item.
  bool IsContainsItemOnLetters(engine::Ref<core::Item> /*item*/) const { return false; }
};

}  // namespace objects
