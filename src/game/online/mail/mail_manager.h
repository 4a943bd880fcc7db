#pragma once

#include "engine/base/objects/signal.h"
#include "game/core/records/letter.h"
#include "game/core/singleton.h"

namespace online {

/// Delivers letters. Not built yet: `ReadLetter`, `OnUpdateMail` and the letters of a new version.
class MailManager : public core::Singleton<MailManager> {
 public:
  /// Adds the letter to the save, unless one with its text was sent before.
  static void SendLetter(core::Letter newLetter);
  /// Grants its items and starts its quest, and marks it read. False, with nothing granted, when
  /// its items do not fit.
  static bool ReadLetter(const core::Letter& letter);

  /// After a letter has been sent or read.
  static inline engine::Signal<> OnUpdateMail;
};

}  // namespace online
