#include "game/ui/host/menu_host.h"

#include <algorithm>

#include "engine/base/fields/fields.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/text_field.h"
#include "engine/widgets/fade_group.h"
#include "engine/widgets/inspection.h"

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

Ref<AbstractMenuUI> MenuHost::TopMenu() const {
  Ref<AbstractMenuUI> top;
  int topOrder = 0;
  // Later menus lie over earlier ones, unless a canvas of their own sorts them higher.
  for (const Menus* list : {&activeMenus, &apartMenus}) {
    for (const Ref<AbstractMenuUI>& menu : *list) {
      if (!menu || !engine::IsWidgetVisible(menu->GetNode())) continue;
      const Ref<engine::Canvas> canvas = menu->GetNode().Get<engine::Canvas>();
      const int order = canvas ? canvas->SortOrder().value_or(0) : 0;
      const bool isAbove =
          !top || order > topOrder ||
          (order == topOrder && menu->GetNode().SiblingIndex() > top->GetNode().SiblingIndex());
      if (isAbove) std::tie(top, topOrder) = std::pair(menu, order);
    }
  }
  return top;
}

bool MenuHost::CloseTopMenu() {
  const Ref<AbstractMenuUI> top = TopMenu();
  if (!top || top->Layer() != MenuLayer::Ordinary) return false;
  const auto fields = top->GetNode().GetAllInChildren<engine::TextField>();
  if (std::ranges::any_of(fields, [](const auto& field) { return field->HasKeys(); })) return false;
  const Ref<engine::Button> close = engine::FindCancelButton(top->GetNode());
  return close && close->Press();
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
