#include "game/quests/quests_manager.h"

#include "engine/base/fields/fields.h"
#include "game/quests/data/quest_data.h"
#include "game/quests/quest.h"

namespace quests {

// Not built yet: the rebuild, the stepping pass and the deadlines. Until then the
// manager holds the authored quests and runs none.

ENGINE_REGISTER(QuestsManager);

void QuestsManager::Describe(engine::Fields<QuestsManager>& fields) {
  fields.Optional("questsData", &QuestsManager::questsData);
}

QuestsManager::QuestsManager() = default;
QuestsManager::~QuestsManager() = default;

engine::Ref<QuestsData> QuestsManager::GetQuestsData() {
  const engine::Ref<QuestsManager> manager = Registered();
  return manager ? manager->questsData : engine::Ref<QuestsData>{};
}

void QuestsManager::SetQuestsData(engine::Ref<QuestsData> data) {
  if (const engine::Ref<QuestsManager> manager = Registered()) manager->questsData = data;
}

const std::vector<engine::Ref<Quest>>& QuestsManager::AllActiveQuests() {
  static const std::vector<engine::Ref<Quest>> none;
  const engine::Ref<QuestsManager> manager = Registered();
  return manager ? manager->allActiveQuests : none;
}

engine::Ref<Quest> QuestsManager::CurrentQuest() {
  const engine::Ref<QuestsManager> manager = Registered();
  return manager ? manager->currentQuest : engine::Ref<Quest>{};
}

void QuestsManager::UpdateQuests() {}
void QuestsManager::UpdateTracker() {}
void QuestsManager::UpdateCurrentQuest() {}
void QuestsManager::SetCurrentQuest(engine::Ref<Quest> /*quest*/) {}
void QuestsManager::SetTracingQuestInAllActivedQuest(std::string_view /*questName*/) {}
void QuestsManager::Delete(std::string_view /*questName*/) {}
void QuestsManager::FinishQuest(engine::Ref<Quest> /*quest*/) {}

std::shared_ptr<const core::QuestDataJSON> QuestsManager::GetQuestReward(
    engine::Ref<Quest> /*quest*/) {
  return {};
}

void QuestsManager::AwakeSingletone() {}
void QuestsManager::Start() {}
void QuestsManager::Update() {
  if (isInit) UpdateDeadlines(0);
}
void QuestsManager::UpdateDeadlines(float deltaTime) { time += deltaTime; }
void QuestsManager::OnDestroy() {}

}  // namespace quests
