#pragma once

#include "game/core/events/shell_handlers.h"
#include "game/ui/kit/abstract_menu_ui.h"

namespace engine {
class Label;
class Picture;
class Widget;
}  // namespace engine

namespace ui {

/// The loading screen: the world map, drifting over the place that the player is bound for.
class LoadingMenu : public AbstractMenuUI,
                    public core::IBundleLoadHandler,
                    public core::ISceneLoadHandler {
 public:
  static void Describe(engine::Fields<LoadingMenu>& fields);

  MenuLayer Layer() const override { return MenuLayer::Loading; }

  void OpenBundleLoad() override {}
  void ProgressLoad(float progress, std::int64_t allSize) override;
  void CloseBundleLoad() override { loadBundleView->SetActive(false); }
  void ProgressLoadScene(float progress) override { value = progress; }

 private:
  void OnCreate() override;
  void Update() override;
  engine::Routine PanToSavedLocation();
  void Zoom();

  engine::Ref<engine::Node> loadBundleView;
  engine::Ref<engine::Label> progressText;
  engine::Ref<engine::Picture> progressFill;
  engine::Ref<engine::Picture> progressLoadSceneFill;
  engine::Ref<engine::Widget> mapRect;
  engine::Ref<engine::Label> infoText;
  engine::Ref<engine::Label> tipsText;
  float value = 0;  ///< What the scene's bar glides towards.
};

}  // namespace ui
