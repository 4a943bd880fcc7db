#pragma once

#include <vector>

#include "game/ui/kit/abstract_menu_ui.h"

namespace engine {
class FadeGroup;
}

namespace ui {

/// Creates menus from their templates and destroys them again, at most one of each type.
/// A request for a type also finds the types derived from it.
class MenuHost : public engine::Component {
 public:
  static void Describe(engine::Fields<MenuHost>& fields);

  /// The open `T`, or else a new one on top of its layer. Empty when there is no such template.
  template <class T>
  engine::Ref<T> Open() {
    if (const engine::Ref<T> open = GetActiveMenu<T>()) return open;
    const engine::Ref<T> original = GetTemplate<T>();
    return original ? OpenCopyOf(original, activeMenus).template As<T>() : nullptr;
  }

  template <class T>
  void Close() {
    if (const engine::Ref<T> open = GetActiveMenu<T>()) CloseMenu(open);
  }

  template <class T>
  engine::Ref<T> GetActiveMenu() const {
    return FirstOf<T>(activeMenus);
  }

  template <class T>
  bool IsActiveMenu() const {
    return static_cast<bool>(GetActiveMenu<T>());
  }

  template <class T>
  void UpdateView() {
    if (const engine::Ref<T> open = GetActiveMenu<T>()) open->UpdateView();
  }

  template <class T>
  engine::Ref<T> GetTemplate() const {
    return FirstOf<T>(menus);
  }

  /// A further copy of `T`'s template that no `GetActiveMenu` finds, as the hand overlay beside
  /// the regular tutorial overlay. It lies on its layer among the open menus. Empty when there is
  /// no such template.
  template <class T>
  engine::Ref<T> OpenApart() {
    const engine::Ref<T> original = GetTemplate<T>();
    return original ? OpenCopyOf(original, apartMenus).template As<T>() : nullptr;
  }
  /// Closes and destroys a menu of `OpenApart`.
  void CloseApart(engine::Ref<AbstractMenuUI> menu);

  /// How many menus are open, without tutorial overlays.
  int CountOpenMenus() const;

  /// Whether a shown menu lies over the one that holds `node`, as the settings lie over the HUD,
  /// which they leave up. Only ordinary menus count; a node in none of them, such as a thing in the
  /// world, is never covered.
  bool IsCovered(const engine::Node& node) const;

  /// Presses the close button of the menu on top, as Escape does, so that closing it saves, sounds
  /// and resumes the player as a tap on the button would. Does nothing while a text is being typed,
  /// or when that menu is a tutorial or loading screen or shows no close button that a tap would
  /// reach. Says whether it pressed one.
  bool CloseTopMenu();

  engine::Ref<engine::Node> MenuRoot() const { return menuRoot; }
  /// Fades the host's whole screen layer.
  engine::Ref<engine::FadeGroup> CanvasGroup() const { return canvasGroup; }

 protected:
  void OnCreate() override;

 private:
  using Menus = std::vector<engine::Ref<AbstractMenuUI>>;

  template <class T>
  static engine::Ref<T> FirstOf(const Menus& list) {
    for (const engine::Ref<AbstractMenuUI>& menu : list) {
      if (const engine::Ref<T> found = menu.As<T>()) return found;
    }
    return {};
  }

  /// The visible menu that is drawn over all others, if any.
  engine::Ref<AbstractMenuUI> TopMenu() const;
  /// Whether `upper` is drawn over `lower`.
  static bool IsDrawnOver(const AbstractMenuUI& upper, const AbstractMenuUI& lower);
  engine::Ref<AbstractMenuUI> OpenCopyOf(engine::Ref<AbstractMenuUI> original, Menus& into);
  void CloseMenu(engine::Ref<AbstractMenuUI> menu);
  void BringToFront(MenuLayer layer);

  Menus menus;                         ///< The templates.
  engine::Ref<engine::Node> menuRoot;  ///< The parent of the menus; by default the host's node.
  Menus activeMenus;                   ///< In the order they were opened.
  Menus apartMenus;                    ///< Those of `OpenApart`.
  engine::Ref<engine::FadeGroup> canvasGroup;
};

}  // namespace ui
