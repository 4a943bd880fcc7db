/*
 * Ties the marker over the mailbox to the unread letters in the save. UpdateView decides between
 * showing and hiding, once at the start and again whenever the mail manager signals a change. Use
 * by a player raises the event that opens the mail.
 */
#include "game/objects/orders/mail_box.h"

#include <algorithm>

#include "engine/base/fields/fields.h"
#include "engine/widgets/sprite.h"
#include "game/core/event_bus.h"
#include "game/core/save/data.h"
#include "game/events/hud_handlers.h"
#include "game/events/object_menu_handlers.h"
#include "game/events/target.h"
#include "game/online/mail/mail_manager.h"
#include "game/player/player_controller.h"
#include "game/session/save_manager.h"

namespace objects {

using session::SaveManager;

ENGINE_REGISTER(MailBox);

void MailBox::Describe(engine::Fields<MailBox>& fields) {
  fields.Base<InteractiveObject>();
  fields.Optional("actionIcon", &MailBox::actionIcon);
  fields.Optional("targetViewIcon", &MailBox::targetViewIcon);
}

void MailBox::OnCreate() {
  InteractiveObject::OnCreate();
  online::MailManager::OnUpdateMail.Add(this, &MailBox::UpdateView);
}

void MailBox::OnDestroy() {
  // OnUpdateMail is reached without an instance and does not end with this object, so the handler
  // must go before the mailbox does.
  online::MailManager::OnUpdateMail.Remove(this);
  InteractiveObject::OnDestroy();
}

engine::Routine MailBox::IEStart() {
  co_await InteractiveObject::IEStart();
  UpdateView();
}

void MailBox::OnInteractive(Person person) {
  // Only a player gets the mail screen; the base call below runs for every person.
  if (const engine::Ref<player::PlayerController> player = AsPlayer(person)) {
    core::EventBus::RaiseEvent(&events::IMailUIHandler::ShowMail, engine::Ref<MailBox>(this),
                               player);
  }
  InteractiveObject::OnInteractive(person);
}

void MailBox::UpdateView() {
  const events::Target marker{.ID = globalID,
                              .Icon = targetViewIcon,
                              .Transform = &GetNode(),
                              .Offset = offsetQuestViewPosition};
  // Without an initialized save there is nothing to read, which counts as no unread letter and
  // hides the marker.
  const bool hasUnread =
      SaveManager::IsInitialized() && SaveManager::GetData().Mail().IsContainceNonReadLetter();
  if (hasUnread) {
    core::EventBus::RaiseEvent(&events::ITargetUIHandler::ShowTarget, marker);
  } else {
    core::EventBus::RaiseEvent(&events::ITargetUIHandler::HideTarget, marker);
  }
}

bool MailBox::IsContainsItemOnLetters(engine::Ref<core::Item> item) const {
  if (!item || !SaveManager::IsInitialized()) return false;
  const int itemID = item->ID();
  return std::ranges::any_of(
      SaveManager::GetData().Mail().GetNonReadLetters(), [&](const core::Letter& letter) {
        // One matching stack in one letter is enough; its count plays no part.
        return std::ranges::any_of(
            letter.Items(), [&](const core::FastItem& stack) { return stack.ID() == itemID; });
      });
}

}  // namespace objects
