/*
 * Runs the mailbox screen: two tabs that list the saved letters by kind, and a page for the letter
 * opened. A tab press goes to UpdateLetter, which rebuilds the rows and, beside them,
 * storedIndices, so that a row's position leads back to its letter in the save. A row's Open
 * callback swaps the list for the page, and the page's Close callback reads the stored letter,
 * swaps back and refreshes the counters and rows. Init has to run before the page can be closed,
 * since it sets that callback.
 */
#include "game/ui/menus/mail/mail_menu.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/text/label.h"
#include "game/core/event_bus.h"
#include "game/core/save/data.h"
#include "game/events/object_menu_handlers.h"
#include "game/objects/orders/mail_box.h"
#include "game/online/mail/mail_manager.h"
#include "game/player/player_controller.h"
#include "game/session/save_manager.h"
#include "game/ui/host/menu_handlers.h"
#include "game/ui/kit/widgets/button_view.h"
#include "game/ui/kit/widgets/copies.h"
#include "game/ui/menus/mail/letter_view.h"

namespace ui {

using core::TypeLetter;
using engine::Ref;

ENGINE_REGISTER(MailMenu);
const bool kIsAdded = MenuCalls<&events::IMailUIHandler::ShowMail,
                                &events::IMailUIHandler::CloseMail, MailMenu, Controls::Off>::Add();

namespace {

// Points into the save data itself and is null until the save manager is initialized. Callers
// fetch it for each operation and do not keep it, because loading a save can replace what it
// points to.
const core::Mail* StoredMail() {
  return session::SaveManager::IsInitialized() ? &session::SaveManager::GetData().Mail() : nullptr;
}

/// "unread/all" of the letters of that kind.
std::string CounterText(const core::Mail& mail, TypeLetter type) {
  // With three letters of the kind, one of them read, the text becomes "2/3"; letters of the other
  // kind count in neither number.
  int all = 0;
  int unread = 0;
  for (const core::Letter& letter : mail) {
    if (letter.GetTypeLetter() != type) continue;
    ++all;
    if (!letter.IsRead()) ++unread;
  }
  return fmt::format("{}/{}", unread, all);
}

}  // namespace

void MailMenu::Describe(engine::Fields<MailMenu>& fields) {
  fields.Required("lettersView", &MailMenu::lettersView);
  fields.Required("letterView", &MailMenu::letterView);
  fields.Required("gamingButton", &MailMenu::gamingButton);
  fields.Required("systemButton", &MailMenu::systemButton);
  fields.Optional("gamingNameText", &MailMenu::gamingNameText);
  fields.Required("gamingText", &MailMenu::gamingText);
  fields.Optional("systemNameText", &MailMenu::systemNameText);
  fields.Required("systemText", &MailMenu::systemText);
  fields.Required("letterPrefab", &MailMenu::letterPrefab);
  fields.Required("openedLetter", &MailMenu::openedLetter);
  fields.Required("close", &MailMenu::close);
  fields.Optional("colorDefoult", &MailMenu::colorDefoult);
  fields.Optional("colorSelect", &MailMenu::colorSelect);
}

void MailMenu::OnCreate() {
  SetShown(letterPrefab, false);
  gamingButton->GetButton()->onClick.Add(this, [this] { UpdateLetter(TypeLetter::Gaming); });
  systemButton->GetButton()->onClick.Add(this, [this] { UpdateLetter(TypeLetter::System); });
  close->onClick.Add(this, &MailMenu::OnClickClose);
}

void MailMenu::OnClickClose() {
  // The menu may have been opened without a mailbox, so there may be none to give back. Its use
  // mark is cleared before its view is updated.
  if (mailBox) {
    mailBox->SetUse(false);
    mailBox->UpdateView();
  }
  core::EventBus::RaiseEvent(&events::IMailUIHandler::CloseMail);
}

void MailMenu::Init(Ref<objects::MailBox> box, Ref<player::PlayerController> player) {
  mailBox = box;
  playerController = player;
  openedLetter->Close = [this](Ref<LetterView> view) { CloseLetter(view); };
  if (mailBox) mailBox->SetUse(true);
  UpdateView();
}

// Without a save the counters keep their former texts, while UpdateLetter still runs and empties
// the list. Passing currentType keeps the player on the same tab.
void MailMenu::UpdateView() {
  if (const core::Mail* mail = StoredMail()) {
    gamingText->SetText(CounterText(*mail, TypeLetter::Gaming));
    systemText->SetText(CounterText(*mail, TypeLetter::System));
  }
  UpdateLetter(currentType);
}

void MailMenu::UpdateLetter(TypeLetter type) {
  currentType = type;
  const bool isGaming = type == TypeLetter::Gaming;
  gamingButton->OnShow(isGaming);
  systemButton->OnShow(!isGaming);
  // The name labels are optional fields and may be null, hence the check inside both loops.
  for (const Ref<engine::Label>& label : {gamingNameText, gamingText}) {
    if (label) label->SetColor(isGaming ? colorSelect : colorDefoult);
  }
  for (const Ref<engine::Label>& label : {systemNameText, systemText}) {
    if (label) label->SetColor(isGaming ? colorDefoult : colorSelect);
  }

  // Read letters first, then unread ones, each group in the order they came.
  storedIndices.clear();
  const core::Mail* mail = StoredMail();
  // The first pass takes the read letters and the second the unread. If letters 0, 1 and 2 are of
  // this kind and only 1 is read, storedIndices becomes 1, 0, 2. A null mail skips both passes and
  // leaves no rows.
  for (int pass = 0; mail && pass < 2; ++pass) {
    const bool wantRead = pass == 0;
    for (int index = 0; index < mail->Count(); ++index) {
      const core::Letter& letter = *(*mail)[index];
      if (letter.GetTypeLetter() == type && letter.IsRead() == wantRead) {
        storedIndices.push_back(index);
      }
    }
  }
  // One row per stored index: OpenLetter depends on letters and storedIndices having the same
  // length and order.
  ResizeCopies(letters, letterPrefab, storedIndices.size());
  for (std::size_t row = 0; row < storedIndices.size(); ++row) {
    letters[row]->Init(*(*mail)[storedIndices[row]]);
    // Set on each rebuild, because a row may be a copy just made that has no callback yet.
    letters[row]->Open = [this](Ref<LetterView> view) { OpenLetter(view); };
    SetShown(letters[row], true);
  }
}

void MailMenu::OpenLetter(Ref<LetterView> row) {
  // The row's position in letters selects the stored index: with storedIndices 1, 0, 2, the second
  // row opens stored letter 0. A view that is not among the rows is ignored.
  const auto found = std::ranges::find(letters, row);
  if (found == letters.end()) return;
  openedIndex = storedIndices[found - letters.begin()];
  openedLetter->Init(row->Letter());
  SetShown(lettersView, false);
  SetShown(letterView, true);
}

void MailMenu::CloseLetter(Ref<LetterView> view) {
  const core::Mail* mail = StoredMail();
  const core::Letter* stored = mail ? (*mail)[openedIndex] : nullptr;
  // The save may have been loaded anew meanwhile: only the letter that was opened is read.
  if (stored && !stored->IsRead() && stored->TextKey() == view->Letter().TextKey()) {
    // Passes the letter in the save, not the view's copy, so that the change reaches the save's
    // own record.
    online::MailManager::ReadLetter(*stored);
  }
  openedIndex = -1;
  SetShown(lettersView, true);
  SetShown(letterView, false);
  // Rebuilds from the save, so a letter that has just become read moves up into the read group and
  // the unread counter drops by one.
  UpdateView();
}

}  // namespace ui
