// The quests that the game makes while it is played, and their reminders.
#include "game/quests/quests_manager.h"

namespace quests {

// Not built yet: all of it. Until then no quest is made.

std::string QuestsManager::AddNewQuest(std::string_view /*questName*/,
                                       std::string_view /*description*/,
                                       core::QuestDataJSON /*questData*/,
                                       std::string_view /*lastQuestName*/) {
  return {};
}
std::string QuestsManager::AddNewFindItemsQuest(std::string_view /*questName*/,
                                                std::string_view /*description*/,
                                                const std::vector<core::FastItem>& /*fastItems*/,
                                                std::string_view /*lastQuestName*/) {
  return {};
}
std::string QuestsManager::AddNewCraftQuest(std::string_view /*questName*/,
                                            std::string_view /*description*/,
                                            const std::vector<core::FastItem>& /*items*/,
                                            const std::vector<core::FastItem>& /*addativeItems*/,
                                            std::string_view /*lastQuestName*/) {
  return {};
}
std::string QuestsManager::AddNewBuildQuest(
    std::string_view /*questName*/, std::string_view /*description*/,
    const std::vector<engine::Ref<core::ObjectData>>& /*builds*/,
    std::string_view /*lastQuestName*/) {
  return {};
}
std::string QuestsManager::AddNewDestructionQuest(std::string_view /*questName*/,
                                                  std::string_view /*description*/,
                                                  const std::vector<std::string>& /*globalIds*/,
                                                  std::string_view /*lastQuestName*/) {
  return {};
}
std::string QuestsManager::AddNewFoundationQuest(std::string_view /*questName*/,
                                                 std::string_view /*description*/,
                                                 std::string_view /*globalID*/,
                                                 std::string_view /*lastQuestName*/) {
  return {};
}
std::string QuestsManager::AddNewUpgradeQuest(std::string_view /*questName*/,
                                              std::string_view /*description*/,
                                              std::string_view /*globalID*/,
                                              const std::vector<core::FastItem>& /*items*/,
                                              std::string_view /*lastQuestName*/) {
  return {};
}
std::string QuestsManager::AddNewInteractQuest(
    std::string_view /*questName*/, std::string_view /*description*/,
    const std::vector<engine::Ref<core::ObjectData>>& /*builds*/,
    const std::vector<std::string>& /*globalIds*/, int /*locationID*/,
    std::string_view /*lastQuestName*/) {
  return {};
}
std::string QuestsManager::AddRelationNPCNewQuest(std::string_view /*questName*/,
                                                  std::string_view /*description*/,
                                                  engine::Ref<core::NPCData> /*npc*/,
                                                  int /*needRelation*/,
                                                  std::string_view /*lastQuestName*/) {
  return {};
}
std::string QuestsManager::AddNewUpgradeToBuildQuest(std::string_view /*questName*/,
                                                     std::string_view /*description*/,
                                                     std::string_view /*globalID*/,
                                                     engine::Ref<core::ObjectData> /*objectData*/,
                                                     const std::vector<core::FastItem>& /*items*/,
                                                     std::string_view /*lastQuestName*/) {
  return {};
}
std::string QuestsManager::AddNewRemoveItemQuest(std::string_view /*questName*/,
                                                 std::string_view /*description*/,
                                                 const core::FastItem& /*fastItems*/,
                                                 std::string_view /*globalIds*/,
                                                 std::string_view /*lastQuestName*/) {
  return {};
}

void QuestsManager::AddNotification(std::string_view /*sender*/, std::string_view /*title*/,
                                    std::string_view /*text*/) {}

}  // namespace quests
