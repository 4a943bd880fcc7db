/*
 * Builds a text of the active quests and writes it to a label on each update. OnCreate switches
 * the node off unless the player data asks for the cheat HUD. Listing works on its arguments
 * alone, so it can be called without a QuestLog.
 */
#include "game/ui/screens/hud/debug/quest_log.h"

#include <typeinfo>

#include "engine/base/fields/fields.h"
#include "engine/widgets/text/label.h"
#include "game/player/player_data.h"
#include "game/player/player_manager.h"
#include "game/quests/quest.h"
#include "game/quests/quests_manager.h"
#include "game/quests/stages/stage_quest.h"

namespace ui {

namespace {

constexpr std::string_view kGreen = "<color=#00ff44>";
constexpr std::string_view kEnd = "</color>";

}  // namespace

ENGINE_REGISTER(QuestLog);

void QuestLog::Describe(engine::Fields<QuestLog>& fields) {
  fields.Required("text", &QuestLog::text);
}

std::string QuestLog::Listing(const std::vector<engine::Ref<quests::Quest>>& quests,
                              engine::Ref<quests::Quest> current) {
  std::string listing;
  for (const engine::Ref<quests::Quest>& quest : quests) {
    // Skipped before the separator is written, so an empty entry leaves no trace in the list.
    if (!quest) continue;
    listing += "----------------------\n";
    // For a polymorphic class, typeid of a reference names the class of the object itself, whereas
    // typeid(quest) would name the Ref.
    const quests::Quest& each = *quest;
    const std::string title = each.Name() + " " + engine::NameOf(typeid(each));
    if (quest == current) {
      listing += fmt::format("{}{}{}\n", kGreen, title, kEnd);
    } else {
      listing += title + "\n";
    }
    const engine::Ref<quests::StageQuest> currentStage = quest->CurrentStage();
    for (const auto& stage : quest->Stages()) {
      const quests::StageQuest& step = *stage;
      const std::string kind = engine::NameOf(typeid(step));
      // Compares addresses, not kinds, so of two stages of the same class only the current one
      // turns green. A quest without a current stage has none in green.
      if (currentStage && stage.get() == currentStage.Get()) {
        listing += fmt::format("{}{}{}  \n", kGreen, kind, kEnd);
      } else {
        listing += kind + "  \n";
      }
    }
  }
  return listing;
}

void QuestLog::OnCreate() {
  const auto tuning = player::PlayerManager::GetPlayerData();
  GetNode().SetActive(tuning && tuning->UseCheatHUD());
}

void QuestLog::Update() {
  text->SetText(
      Listing(quests::QuestsManager::AllActiveQuests(), quests::QuestsManager::CurrentQuest()));
}

}  // namespace ui
