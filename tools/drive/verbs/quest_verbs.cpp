// The quest log as the game holds it, and what each of its quests is.

#include <array>
#include <optional>

#include "engine/dialogue/dialogue.h"
#include "engine/dialogue/quest_log.h"
#include "game/quests/data/quest_data.h"
#include "game/quests/quests_manager.h"
#include "tools/drive/verb.h"
#include "tools/support/scripted_game.h"

namespace drive {
namespace {

using engine::Value;

/// By `core::QuestType`.
constexpr std::array<const char*, 12> kKinds = {
    "FindItem", "Build",  "Destruction", "Trigger",     "Foundation",     "Upgrade",
    "Interact", "Puzzle", "TalkNPC",     "RelationNPC", "UpgradeToBuild", "RemoveItemFromBuild"};

/// Its own record for a quest made in play, else the authored one.
std::optional<core::QuestDataJSON> DataOf(const std::string& name) {
  const engine::QuestLog& log = engine::GetQuestLog();
  const std::string json = log.Field(name, "Data JSON").AsString();
  if (!json.empty()) return quests::QuestData::Parse(json);
  const engine::Ref<quests::QuestsData> authored = quests::QuestsManager::GetQuestsData();
  const engine::Ref<quests::QuestData> data =
      authored ? authored->GetQuestDataByID(static_cast<float>(log.Field(name, "Data ID").AsInt()))
               : nullptr;
  if (!data) return std::nullopt;
  return data->GetData();
}

/// `quests()`: each quest that the log has taken up, with its `name`, `state` (as the log numbers
/// it), `kind`, how it closes (`closing`: "person", "monologue" or "itself") and whether by
/// `phone`.
Value Quests(tools::ScriptedGame&, const Arguments&) {
  const engine::QuestLog& log = engine::GetQuestLog();
  const auto taken = engine::QuestState::Active | engine::QuestState::ReturnToNPC |
                     engine::QuestState::Success | engine::QuestState::Failure |
                     engine::QuestState::Abandoned;
  Value::List found;
  for (const std::string& name : log.Names(taken)) {
    Value quest = Value::Members{{"name", name}, {"state", static_cast<int>(log.State(name))}};
    if (const std::optional<core::QuestDataJSON> data = DataOf(name)) {
      const auto kind = static_cast<std::size_t>(data->QuestType);
      quest.Set("kind", kind < kKinds.size() ? kKinds[kind] : "unknown");
      quest.Set("closing", !data->ConversantName.empty() ? "person"
                           : data->PlayerMonologue       ? "monologue"
                                                         : "itself");
      quest.Set("phone", data->IsPhoneTalk);
    }
    found.push_back(std::move(quest));
  }
  return found;
}

const bool kIsAdded = AddGameVerbs({{"quests", Quests}});

}  // namespace
}  // namespace drive
