#include "game/online/mail/mail_manager.h"

#include "engine/base/fields/fields.h"
#include "game/core/save/data.h"
#include "game/core/save/save_manager.h"

namespace online {

ENGINE_REGISTER(MailManager);

void MailManager::SendLetter(Letter newLetter) {
  Mail& mail = core::SaveManager::GetData().Mail();
  if (std::ranges::find(mail, newLetter.TextKey(), &Letter::TextKey) != mail.end()) return;

  mail.Add(std::move(newLetter));
  core::SaveManager::Save(true, true);
}

}  // namespace online
