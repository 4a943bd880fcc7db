#pragma once

#include "game/core/records/letter.h"
#include "game/core/singleton.h"

namespace online {

/// Delivers letters. Not built yet: `ReadLetter`, `OnUpdateMail` and the letters of a new version.
class MailManager : public core::Singleton<MailManager> {
 public:
  /// Adds the letter to the save, unless one with its text was sent before.
  static void SendLetter(core::Letter newLetter);
};

}  // namespace online
