#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "game/core/event_bus.h"
#include "game/ui/host/ui_manager.h"

namespace ui {

/// What opening a menu does to the HUD and the player's controls. Unless they are `Untouched`,
/// closing it gives them back.
enum class Controls { Untouched, Off, OffWithQuests };

/// What a call to open a menu does while it is open.
enum class IfOpen {
  InitAgain,  ///< Passes the new arguments to its `Init`.
  Ignore,     ///< Nothing: it stays with what it shows.
  Close,      ///< Closes it, as a button that opens and closes the menu does.
};

/// A share of the calls that a `UIManager` answers; every host gets one of each. Most menus need
/// only a pair of calls, which `MenuCalls` below answers in one line beside the menu. Calls that do
/// more are a small class with the pieces here, in a .cpp file beside its menus:
///
///     class SettingHandlers : public MenuHandlers, public core::ISettingUIHandler { ... };
///     const bool kIsAdded = MenuHandlers::Add<SettingHandlers>();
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

/// The pair of calls that open and close a menu, answered for every host by one line after the
/// menu's registration:
///
///     ENGINE_REGISTER(ShopMenu);
///     const bool kIsAdded = MenuCalls<&core::IShopUIHandler::ShowShop,
///                                     &core::IShopUIHandler::CloseShop, ShopMenu,
///                                     Controls::Off>::Add();
///
/// `show` opens a `Menu`, passes its arguments, if it has any, to `Menu::Init`, and switches the
/// controls; `close` closes it. They are members of one interface, and `close` takes nothing. The
/// class stands in for the two members without implementing the interface (`core::IStandIn`), so
/// another line may answer the interface's other members: `ICraftUIHandler` opens two menus.
template <auto show, auto close, class Menu, Controls controls, IfOpen ifOpen = IfOpen::InitAgain>
class MenuCalls {
  static_assert(!std::is_same_v<Menu, Menu>,
                "show and close are members of one interface, and close takes nothing");
};

template <class Handler, class... Arguments, void (Handler::*show)(Arguments...),
          void (Handler::*close)(), class Menu, Controls controls, IfOpen ifOpen>
class MenuCalls<show, close, Menu, controls, ifOpen> final
    : public MenuHandlers,
      public core::StandIn<MenuCalls<show, close, Menu, controls, ifOpen>, decltype(show)>,
      public std::conditional_t<
          std::is_same_v<decltype(show), decltype(close)>, std::monostate,
          core::StandIn<MenuCalls<show, close, Menu, controls, ifOpen>, decltype(close)>> {
 public:
  static bool Add() { return MenuHandlers::Add<MenuCalls>(); }

  /// Called by the stand-in for both members.
  template <class Member, class... Given>
  void Answered(Member member, Given&&... arguments) {
    if constexpr (std::is_same_v<Member, decltype(show)>) {
      if (member == show) return Open(std::forward<Given>(arguments)...);
    }
    if constexpr (std::is_same_v<Member, decltype(close)>) {
      if (member == close) Shut();
    }
  }

 private:
  template <class... Given>
  void Open(Given&&... arguments) {
    if constexpr (ifOpen != IfOpen::InitAgain) {
      if (Host().template IsActiveMenu<Menu>()) {
        if constexpr (ifOpen == IfOpen::Close) Shut();
        return;
      }
    }
    Present<Menu>(controls, std::forward<Given>(arguments)...);
  }

  void Shut() {
    if constexpr (controls == Controls::Untouched) {
      Host().template Close<Menu>();
    } else {
      Dismiss<Menu>();
    }
  }
};

}  // namespace ui
