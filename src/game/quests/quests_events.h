#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/values/date_time.h"
#include "engine/dialogue/quest_log.h"
#include "engine/scene/component.h"

namespace quests {

/// Tells analytics when a quest of the quest log becomes active or succeeds, and how long it took
/// since it last became active. It lives beside `DialogueEvents`, and remembers only what it has
/// seen since the game started.
///
/// | event | value |
/// |---|---|
/// | "QUEST_ACTIVE_" and the name in capitals | "ACTIVE", then the level start with the name as it
/// is | | "QUEST_SUCCESS_" and the name in capitals | "SUCCESS", then the level end with the name
/// as it is | | "TIME_QUEST_" and the name in capitals | the time since it became active,
/// "1.02:03:04" |
class QuestsEvents : public engine::Component {
 public:
  static void Describe(engine::Fields<QuestsEvents>& fields);

  /// Hears each state that the quest log sets, and reports a change.
  void OnQuestStateChange(const std::string& value);
  /// Starts timing a quest that has become active, and reports one that has succeeded.
  void OnUpdateTimeQuest(const std::string& value, engine::QuestState currentState);

  /// A span in its constant form: days and a full stop when there are any, then hours, minutes
  /// and seconds, then seven digits of fractions when there are any: "1.02:03:04.5000000".
  static std::string ToConstantForm(engine::TimeSpan span);

 private:
  void OnCreate() override;

  std::map<std::string, engine::QuestState, std::less<>> questsStates;  ///< The last reported.
  /// When each quest was last seen becoming active, as a stored date.
  std::map<std::string, std::string, std::less<>> questsStarts;
};

}  // namespace quests
