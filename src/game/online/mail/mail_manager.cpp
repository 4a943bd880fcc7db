#include "game/online/mail/mail_manager.h"

#include "engine/base/fields/fields.h"
#include "game/core/save/data.h"
#include "game/session/save_manager.h"

namespace online {

ENGINE_REGISTER(MailManager);

void MailManager::SendLetter(core::Letter newLetter) {
  core::Mail& mail = session::SaveManager::GetData().Mail();
  if (std::ranges::find(mail, newLetter.TextKey(), &core::Letter::TextKey) != mail.end()) return;

  mail.Add(std::move(newLetter));
  session::SaveManager::Save(true, true);
}

bool MailManager::ReadLetter(const core::Letter& /*letter*/) { return false; }

}  // namespace online
