/*
 * Builds the progress lines of quest stages and drives the quest marker and the tracker through
 * events. The UpdateTraker overloads move the marker by way of UpdateTarget and then tell the
 * tracker what to show, while HideTraker withdraws both. The marker's node is one static value
 * shared by all stages, so whichever stage sets it last replaces the target of the one before.
 * Whether a quest is tracked is read from the quest log at each call.
 */
#include "game/quests/stages/stage_quest.h"

#include <fmt/format.h>

#include <map>

#include "engine/assets/localization.h"

#include "engine/dialogue/dialogue.h"
#include "engine/scene/node.h"
#include "game/core/event_bus.h"
#include "game/events/hud_handlers.h"
#include "game/events/player_handlers.h"
#include "game/objects/building/build_zone.h"
#include "game/objects/interactive_object.h"
#include "game/quests/quest.h"
#include "game/quests/quest_target.h"
#include "game/quests/quests_manager.h"

namespace quests {

namespace {

// Used for targets that bring no marker offset of their own.
constexpr engine::Vector3 kMarkerHeight{0, 1.5f, 0};

}  // namespace

ProgressStage ProgressStage::Count(engine::Ref<engine::Sprite> sprite, std::string text,
                                   int reached, int needed) {
  // 3 of 5 gives "3/5", 0.6 and not done; 7 of 5 gives "7/5", 1.4 and done. `needed` must not be 0
  // if the ratio is to be finite.
  return {sprite, std::move(text), fmt::format("{}/{}", reached, needed),
          static_cast<float>(reached) / static_cast<float>(needed), reached >= needed};
}

std::vector<ProgressStage> ProgressStage::Groups(
    std::string_view heading, const std::vector<std::pair<std::string, bool>>& targets) {
  // The map sorts its keys, so this list keeps the order of first appearance. Targets A done, B
  // open, A open give the lines A 1/2 and B 0/1.
  std::vector<std::string> keys;
  std::map<std::string, std::pair<int, int>, std::less<>> counts;  // done, all
  for (const auto& [key, isDone] : targets) {
    if (key.empty()) continue;
    // Has to come before `counts[key]`, which inserts the key and would make every key look known.
    if (!counts.contains(key)) keys.push_back(key);
    auto& [done, all] = counts[key];
    ++all;
    if (isDone) ++done;
  }
  std::vector<ProgressStage> lines;
  for (const std::string& key : keys) {
    const auto [done, all] = counts[key];
    lines.push_back(
        Count(nullptr, fmt::format("{} {}", heading, engine::Translate("Builds", key)), done, all));
  }
  return lines;
}

ProgressStage ProgressStage::Plain(std::string text, bool isDone,
                                   engine::Ref<engine::Sprite> sprite) {
  // The value stays 0 even for a finished line; only `isDone` tells the two apart.
  return {sprite, std::move(text), "", 0, isDone};
}

bool StageQuest::IsTracking() const {
  return engine::GetQuestLog().Field(questName, "Track").AsBool();
}

engine::Ref<Quest> StageQuest::GlobalQuest() const {
  for (const engine::Ref<Quest>& quest : QuestsManager::AllActiveQuests()) {
    if (quest && quest->Name() == questName) return quest;
  }
  return nullptr;
}

// The object is polymorphic, so typeid yields the derived stage's class.
std::string StageQuest::ToString() const { return engine::NameOf(typeid(*this)); }

void StageQuest::UpdateTarget(engine::Ref<engine::Node> transform, engine::Vector3 offset) {
  if (IsHidden() || !IsTracking()) return;
  // Raised before the shared target is overwritten, so that handlers learn which node the marker
  // is leaving.
  core::EventBus::RaiseEvent(&events::ITargetUIHandler::HideQuestTarget,
                             QuestTarget{currentTarget, {}});
  currentTarget = transform;
  core::EventBus::RaiseEvent(&events::ITargetUIHandler::ShowQuestTarget,
                             QuestTarget{currentTarget, offset});
}

void StageQuest::UpdateTraker(engine::Ref<objects::InteractiveObject> interactiveObject) {
  if (interactiveObject) {
    UpdateTarget(&interactiveObject->GetNode(), interactiveObject->OffsetQuestViewPosition());
  } else {
    UpdateTarget(nullptr, {});
  }
  if (!IsTracking()) return;
  if (interactiveObject) {
    const engine::Ref<engine::Node> node = &interactiveObject->GetNode();
    core::EventBus::RaiseEvent<events::ITrakerHandler>(
        [&](events::ITrakerHandler& handler) { handler.OnShow(node); });
  } else {
    core::EventBus::RaiseEvent(&events::ITrakerHandler::OnHide);
  }
}

// Hands the tracker the zone itself instead of its node. A null zone clears the marker's target
// and hides the tracker.
void StageQuest::UpdateTraker(engine::Ref<objects::BuildZone> zone) {
  if (zone) {
    UpdateTarget(&zone->GetNode(), kMarkerHeight);
  } else {
    UpdateTarget(nullptr, {});
  }
  if (!IsTracking()) return;
  if (zone) {
    core::EventBus::RaiseEvent<events::ITrakerHandler>(
        [&](events::ITrakerHandler& handler) { handler.OnShow(zone); });
  } else {
    core::EventBus::RaiseEvent(&events::ITrakerHandler::OnHide);
  }
}

void StageQuest::UpdateTraker(engine::Ref<engine::Node> transform) {
  // A null node leaves marker and tracker as they are, unlike the two overloads above, which clear
  // them.
  if (!transform) return;
  if (const auto object = transform->Get<objects::InteractiveObject>()) {
    // Delegates so that the marker uses the object's own view offset instead of the fixed height.
    UpdateTraker(object);
    return;
  }
  UpdateTarget(transform, kMarkerHeight);
  if (IsTracking()) {
    core::EventBus::RaiseEvent<events::ITrakerHandler>(
        [&](events::ITrakerHandler& handler) { handler.OnShow(transform); });
  }
}

void StageQuest::HideTraker() {
  if (IsHidden() || !IsTracking()) return;
  // The shared target is cleared before the events go out, so a handler that asks CurrentTarget
  // finds none; `last` still names the node to take the marker from.
  const engine::Ref<engine::Node> last = currentTarget;
  currentTarget = nullptr;
  core::EventBus::RaiseEvent(&events::ITrakerHandler::OnHide);
  core::EventBus::RaiseEvent(&events::ITargetUIHandler::HideQuestTarget,
                             QuestTarget{last, kMarkerHeight});
}

}  // namespace quests
