#include "game/ui/host/menu_host.h"

#include <algorithm>

#include "engine/base/fields/fields.h"
#include "engine/widgets/fade_group.h"

namespace ui {

using engine::Ref;

void MenuHost::Describe(engine::Fields<MenuHost>& fields) {
  fields.Optional("menus", &MenuHost::menus);
  fields.Optional("menuRoot", &MenuHost::menuRoot);
}

void MenuHost::OnCreate() {
  if (!menuRoot) menuRoot = &GetNode();
  canvasGroup = GetNode().GetOrAdd<engine::FadeGroup>();
}

int MenuHost::CountOpenMenus() const {
  return static_cast<int>(std::ranges::count_if(
      activeMenus, [](const auto& menu) { return menu && menu->Layer() != MenuLayer::Tutorial; }));
}

Ref<AbstractMenuUI> MenuHost::OpenCopyOf(Ref<AbstractMenuUI> original, Menus& into) {
  const Ref<AbstractMenuUI> menu = engine::Instantiate(original, menuRoot);
  into.push_back(menu);
  menu->Open();
  BringToFront(MenuLayer::Tutorial);
  BringToFront(MenuLayer::Loading);
  return menu;
}

void MenuHost::CloseApart(Ref<AbstractMenuUI> menu) {
  if (!menu) return;
  std::erase(apartMenus, menu);
  menu->Close();
  menu->GetNode().Destroy();
}

void MenuHost::CloseMenu(Ref<AbstractMenuUI> menu) {
  menu->Close();
  std::erase(activeMenus, menu);
  menu->GetNode().Destroy();
}

void MenuHost::BringToFront(MenuLayer layer) {
  for (const Menus* list : {&activeMenus, &apartMenus}) {
    for (const Ref<AbstractMenuUI>& menu : *list) {
      if (menu && menu->Layer() == layer) menu->GetNode().SetAsLastSibling();
    }
  }
}

}  // namespace ui
