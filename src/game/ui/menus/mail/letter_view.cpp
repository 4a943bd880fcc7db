/*
 * Fills one letter's widgets and passes its button presses on to the owner of the view. Init
 * copies the letter, writes its text, its sender and an entry per item stack, then shows or hides
 * the unread mark and the open button by the read state. OnOpen and OnClose do nothing until the
 * owner has set the Open and Close callbacks.
 */
#include "game/ui/menus/mail/letter_view.h"

#include <fmt/format.h>

#include "engine/assets/localization.h"
#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/text/label.h"
#include "game/core/catalogue/npc_data.h"
#include "game/core/items/item.h"
#include "game/core/items/item_manager.h"
#include "game/core/items/items_data.h"
#include "game/quests/data/quest_data.h"
#include "game/quests/quests_manager.h"
#include "game/ui/kit/recipes/recource_view.h"
#include "game/ui/kit/widgets/copies.h"

namespace ui {

using engine::Ref;

ENGINE_REGISTER(LetterView);

void LetterView::Describe(engine::Fields<LetterView>& fields) {
  fields.Optional("text", &LetterView::text);
  fields.Optional("from", &LetterView::from);
  fields.Optional("nonReadGo", &LetterView::nonReadGo);
  fields.Optional("rewardPrefab", &LetterView::rewardPrefab);
  fields.Optional("close", &LetterView::close);
  fields.Optional("buttonOpen", &LetterView::buttonOpen);
}

void LetterView::OnCreate() {
  if (close) close->onClick.Add(this, &LetterView::OnClose);
  if (buttonOpen) buttonOpen->onClick.Add(this, &LetterView::OnOpen);
  SetShown(rewardPrefab, false);
}

void LetterView::OnOpen() {
  if (Open) Open(this);
}

void LetterView::OnClose() {
  if (Close) Close(this);
}

std::string LetterView::FromText(const core::Letter& letter) {
  const std::string label = engine::Translate("UI", "From");
  if (letter.QuestNameIsNull()) {
    return label + (letter.GetTypeLetter() == core::TypeLetter::System ? " Developers" : " ???");
  }
  const Ref<quests::QuestsData> quests = quests::QuestsManager::GetQuestsData();
  const Ref<quests::QuestData> quest =
      quests ? quests->GetQuestDataByName(letter.QuestName()) : nullptr;
  const Ref<core::NPCData> sender = quest ? quest->Conversant() : nullptr;
  return sender ? label + " " + sender->ConversantName() : label + " ???";
}

void LetterView::Init(const core::Letter& value) {
  letter = value;
  if (text) text->SetText(letter.Text());
  if (from) from->SetText(FromText(letter));
  if (rewardPrefab) {
    const std::vector<core::FastItem> items = letter.Items();
    // Rewards must be as long as items here, since the loop below uses one index for both.
    ResizeCopies(rewards, rewardPrefab, items.size());
    const Ref<core::ItemsData> catalogue = core::ItemManager::Items();
    for (std::size_t index = 0; index < items.size(); ++index) {
      // An ID that the catalogue does not know still gets its entry, with a null icon and its
      // count, such as "x3".
      const Ref<core::Item> item = catalogue ? catalogue->GetItemByID(items[index].ID()) : nullptr;
      rewards[index]->Init(item ? item->Icon() : nullptr, fmt::format("x{}", items[index].Count()));
    }
  }
  SetShown(nonReadGo, !letter.IsRead());
  SetShown(buttonOpen, !letter.IsRead());
}

}  // namespace ui
