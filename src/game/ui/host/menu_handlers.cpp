/*
 * Keeps the list of makers that `MenuHandlers::Add` fills, and builds one topic from each for a
 * host.
 */
#include "game/ui/host/menu_handlers.h"

namespace ui {

std::vector<MenuHandlers::Maker>& MenuHandlers::Topics() {
  // Local, so that the list exists whenever `Add` runs while other globals are being initialised.
  static std::vector<Maker> topics;
  return topics;
}

std::vector<std::unique_ptr<engine::Object>> MenuHandlers::SubscribeAll(UIManager& host) {
  std::vector<std::unique_ptr<engine::Object>> all;
  for (const Maker make : Topics()) {
    std::unique_ptr<MenuHandlers> topic = make();
    topic->host = &host;
    all.push_back(std::move(topic));
  }
  return all;
}

void MenuHandlers::Switch(Controls controls) {
  if (controls == Controls::Untouched) return;
  host->SetActiveControls(false, controls == Controls::OffWithQuests);
}

}  // namespace ui
