#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "game/core/event_bus.h"
#include "game/ui/host/ui_manager.h"

namespace ui {

/// What opening a menu does to the HUD and the player's controls.
enum class Controls { Untouched, Off, OffWithQuests };

/// One topic's share of the calls that a `UIManager` answers. Each is a .cpp file beside its menus,
/// and every host gets one of each:
///
///     class ShopHandlers : public MenuHandlers, public core::IShopUIHandler {
///       void ShowShop() override { Present<ShopMenu>(Controls::Off); }
///       void CloseShop() override { Dismiss<ShopMenu>(); }
///     };
///     const bool kIsAdded = MenuHandlers::Add<ShopHandlers>();
class MenuHandlers : public engine::Object {
 public:
  template <class Topic>
  static bool Add() {
    Topics().push_back([]() -> std::unique_ptr<MenuHandlers> {
      auto topic = std::make_unique<Topic>();
      core::EventBus::Subscribe(topic.get());
      return topic;
    });
    return true;
  }

  /// One of every topic, working for `host` for as long as it is kept.
  static std::vector<std::unique_ptr<engine::Object>> SubscribeAll(UIManager& host);

 protected:
  UIManager& Host() const { return *host; }

  /// Opens a `T`, passes any arguments to its `Init`, and switches the controls. Does nothing when
  /// the host has no such template.
  template <class T, class... Arguments>
  void Present(Controls controls, Arguments&&... arguments) {
    const engine::Ref<T> menu = host->Open<T>();
    if (!menu) return;
    if constexpr (sizeof...(Arguments) > 0) menu->Init(std::forward<Arguments>(arguments)...);
    Switch(controls);
  }

  /// Closes the `T` and gives the controls back. `Host().Close<T>()` leaves them alone.
  template <class T>
  void Dismiss() {
    host->Close<T>();
    SwitchControlsOn();
  }

  void Switch(Controls controls);
  void SwitchControlsOn() { host->SetActiveControls(true, true); }

 private:
  using Maker = std::unique_ptr<MenuHandlers> (*)();
  static std::vector<Maker>& Topics();

  engine::Ref<UIManager> host;
};

}  // namespace ui
