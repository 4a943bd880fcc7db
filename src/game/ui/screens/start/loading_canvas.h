#pragma once

#include <string>
#include "game/core/events/shell_handlers.h"
#include "game/events/quest_handlers.h"
#include "game/ui/host/menu_host.h"

namespace engine {
class Label;
}  // namespace engine

namespace ui {

/// The host of the loading screen, the small wait sign and the new-version screen. It survives
/// scene changes, so that one loading screen spans them. The build's small print in the corner
/// makes way for a film, whose bar it would lie over.
class LoadingCanvas : public MenuHost,
                      public core::ILoadingUIHandler,
                      public core::IMiniLoadbarUIHandler,
                      public core::INewVersionUIHandler,
                      public events::ICutsceneHandler {
 public:
  static void Describe(engine::Fields<LoadingCanvas>& fields);

  void ShowLoading() override;
  void CloseLoading() override;
  void UpdatePlayerID() override;
  void ShowMiniLoadbar() override;
  void CloseMiniLoadbar() override;
  void ShowNewVersionMenu(std::string_view url) override;
  void ShowCutscene(engine::Ref<quests::Cutscene> cutscene) override;
  void HideCutscene() override;

 private:
  void OnCreate() override;
  void Start() override;
  engine::Routine ShowPlayerIDAfter(engine::Wait wait);
  void ShowPlayerID(std::string id);
  void SetActiveSmallPrint(bool value);

  // Each may be left out.
  engine::Ref<engine::Node> miniLoadbar;
  engine::Ref<engine::Label> version;
  engine::Ref<engine::Label> playerID;
};

}  // namespace ui
