#pragma once

#include <string>
#include "game/core/events/shell_handlers.h"
#include "game/ui/host/menu_host.h"

namespace engine {
class Label;
}  // namespace engine

namespace ui {

/// The host of the loading screen, the small wait sign and the new-version screen. It survives
/// scene changes, so that one loading screen spans them.
class LoadingCanvas : public MenuHost,
                      public core::ILoadingUIHandler,
                      public core::IMiniLoadbarUIHandler,
                      public core::INewVersionUIHandler {
 public:
  static void Describe(engine::Fields<LoadingCanvas>& fields);

  void ShowLoading() override;
  void CloseLoading() override;
  void UpdatePlayerID() override;
  void ShowMiniLoadbar() override;
  void CloseMiniLoadbar() override;
  void ShowNewVersionMenu(std::string_view url) override;

 private:
  void OnCreate() override;
  void Start() override;
  engine::Routine ShowPlayerIDAfter(engine::Wait wait);
  void ShowPlayerID(std::string id);

  // Each may be left out.
  engine::Ref<engine::Node> miniLoadbar;
  engine::Ref<engine::Label> version;
  engine::Ref<engine::Label> playerID;
};

}  // namespace ui
