#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/singleton.h"
#include "game/events/quest_handlers.h"
#include "game/quests/cutscenes/cutscene_view.h"

namespace quests {

/// Plays the cutscenes that gameplay asks for, one at a time. The player's controls are off from
/// the first request until the last one has ended.
class CutsceneManager : public core::Singleton<CutsceneManager>, public events::ICutsceneHandler {
 public:
  static void Describe(engine::Fields<CutsceneManager>& fields);

  /// Whether a request is being played or waited for.
  static bool IsCutsceneActive();

  /// Queues the cutscene `key`. It plays once it exists, the level is loaded and, with
  /// `waitEndDialogue`, no conversation runs. `end` is called afterwards, and also when the
  /// cutscene never turns up. A request for a key that is already queued or playing is dropped.
  static void StartCutscene(std::string_view key, bool waitEndDialogue,
                            std::function<void()> end = {});

  /// Ends the current request and goes on to the next.
  static void EndCutscene();

 private:
  struct AwaitCutsceneShort {
    std::string key;
    bool waitEndDialogue = false;
    std::function<void()> end;
  };

  void AwakeSingletone() override;
  void ShowCutscene(engine::Ref<Cutscene> cutscene) override;
  void HideCutscene() override;

  bool IsRequested(std::string_view key) const;
  void PlayNext();
  engine::Routine IEPlay(AwaitCutsceneShort request);

  engine::Ref<ICutsceneView> cutsceneMenu;
  std::deque<AwaitCutsceneShort> awaitCutscenes;
  std::optional<AwaitCutsceneShort> currentCutscene;
};

}  // namespace quests
