#include "game/ui/screens/dialogue/dialogue_menu.h"

#include "engine/assets/assets.h"
#include "engine/assets/localization.h"
#include "engine/base/fields/fields.h"
#include "engine/dialogue/dialogue.h"
#include "engine/scene/node.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/text/label.h"
#include "game/core/event_bus.h"
#include "game/events/quest_handlers.h"
#include "game/ui/host/menu_handlers.h"

namespace ui {

using engine::Ref;

namespace {

/// The strings of every conversation: lines, and the names of those who speak.
constexpr std::string_view kTable = "Dialogue";

}  // namespace

ENGINE_REGISTER(DialogueMenu);

void DialogueMenu::Describe(engine::Fields<DialogueMenu>& fields) {
  fields.Required("nameText", &DialogueMenu::nameText);
  fields.Required("lineText", &DialogueMenu::lineText);
  fields.Required("portrait", &DialogueMenu::portrait);
  fields.Optional("portraitFrame", &DialogueMenu::portraitFrame);
  fields.Required("nextButton", &DialogueMenu::nextButton);
  fields.Optional("nextHint", &DialogueMenu::nextHint);
  fields.Required("replyButton", &DialogueMenu::replyButton);
  fields.Action("OnClickNext", &DialogueMenu::OnClickNext);
}

void DialogueMenu::OnCreate() {
  replyButton->GetNode().SetActive(false);
  nextButton->onClick.Add(this, &DialogueMenu::OnClickNext);
  engine::GetDialogue().onLine.Add(this, &DialogueMenu::OnLine);
}

void DialogueMenu::Open() { UpdateView(); }

void DialogueMenu::UpdateView() {
  const engine::ConversationRunner& runner = engine::GetDialogue().Conversation();
  const engine::DialogueEntry* entry = runner.CurrentEntry();
  const engine::DialogueActor* speaker = runner.Speaker();

  const std::string name = speaker ? speaker->name : entry ? entry->speaker : std::string();
  nameText->SetText(name.empty() ? std::string() : engine::Translate(kTable, name));
  lineText->SetText(entry && !entry->line.empty() ? engine::Translate(kTable, entry->line)
                                                  : std::string());

  const Ref<engine::Sprite> sprite = speaker && speaker->portrait
                                         ? engine::LoadAsset<engine::Sprite>(speaker->portrait.name)
                                         : nullptr;
  portrait->SetSprite(sprite);
  if (portraitFrame) portraitFrame->SetActive(static_cast<bool>(sprite));

  for (const Ref<engine::Button>& reply : replies) {
    if (!reply) continue;
    // Gone from the layout and the pointer at once, though it is destroyed with the frame.
    reply->GetNode().SetActive(false);
    reply->GetNode().Destroy();
  }
  replies.clear();
  const std::vector<const engine::DialogueEntry*> choices = runner.Replies();
  for (std::size_t index = 0; index < choices.size(); ++index) {
    const Ref<engine::Button> reply =
        engine::Instantiate(replyButton, replyButton->GetNode().Parent());
    reply->GetNode().SetActive(true);
    reply->onClick.Add(this, [this, index] { OnClickReply(index); });
    if (const Ref<engine::Label> text = reply->GetNode().GetInChildren<engine::Label>()) {
      text->SetText(engine::Translate(kTable, choices[index]->line));
    }
    replies.push_back(reply);
  }
  // With replies to pick, a tap beside them does nothing.
  nextButton->GetNode().SetActive(choices.empty());
  if (nextHint) nextHint->SetActive(choices.empty() && entry);
}

void DialogueMenu::OnClickNext() {
  engine::ConversationRunner& runner = engine::GetDialogue().Conversation();
  if (runner.IsActive() && runner.Replies().empty()) runner.Continue();
}

void DialogueMenu::OnClickReply(std::size_t index) {
  engine::ConversationRunner& runner = engine::GetDialogue().Conversation();
  if (!runner.IsActive() || index >= runner.Replies().size()) return;
  // The reply is not shown again: the conversation goes on at once with what follows it.
  runner.Choose(index);
  if (runner.IsActive()) runner.Continue();
}

}  // namespace ui
