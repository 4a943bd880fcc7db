/*
 * Creates menus by copying templates under one root node, and works out which of them lies on top.
 * Both ways of opening end in `OpenCopyOf`, which puts the tutorial and loading layers back in
 * front. `IsDrawnOver` is the one rule for what lies over what: `TopMenu` and `IsCovered` rest on
 * it, and `CloseTopMenu` acts on what `TopMenu` finds.
 */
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

namespace {

// A menu without a canvas, or with one that sets no order, counts as 0.
int SortOrderOf(const AbstractMenuUI& menu) {
  const Ref<engine::Canvas> canvas = menu.GetNode().Get<engine::Canvas>();
  return canvas ? canvas->SortOrder().value_or(0) : 0;
}

}  // namespace

bool MenuHost::IsDrawnOver(const AbstractMenuUI& upper, const AbstractMenuUI& lower) {
  // Later menus lie over earlier ones, unless a canvas of their own sorts them higher.
  const int upperOrder = SortOrderOf(upper);
  // The sibling positions below can be compared because the menus are all created under
  // `menuRoot`.
  const int lowerOrder = SortOrderOf(lower);
  return upperOrder > lowerOrder ||
         (upperOrder == lowerOrder &&
          upper.GetNode().SiblingIndex() > lower.GetNode().SiblingIndex());
}

Ref<AbstractMenuUI> MenuHost::TopMenu() const {
  Ref<AbstractMenuUI> top;
  // Apart menus take part, so a tutorial overlay among them can be the top one and keep
  // `CloseTopMenu` from the menu beneath it.
  for (const Menus* list : {&activeMenus, &apartMenus}) {
    for (const Ref<AbstractMenuUI>& menu : *list) {
      if (!menu || !engine::IsWidgetVisible(menu->GetNode())) continue;
      if (!top || IsDrawnOver(*menu, *top)) top = menu;
    }
  }
  return top;
}

bool MenuHost::IsCovered(const engine::Node& node) const {
  const auto holder = std::ranges::find_if(activeMenus, [&](const Ref<AbstractMenuUI>& menu) {
    return menu && menu->Layer() == MenuLayer::Ordinary && node.IsWithin(menu->GetNode());
  });
  if (holder == activeMenus.end()) return false;
  return std::ranges::any_of(activeMenus, [&](const Ref<AbstractMenuUI>& menu) {
    return menu && menu != *holder && menu->Layer() == MenuLayer::Ordinary &&
           engine::IsWidgetVisible(menu->GetNode()) && IsDrawnOver(*menu, **holder);
  });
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
  // Listed before `Open` runs, so that a lookup made from there already finds the menu, and
  // `BringToFront` moves it too.
  into.push_back(menu);
  menu->Open();
  // The order of the two calls puts loading above tutorial. HUD, tutorial, loading and a new shop
  // become HUD, shop, tutorial, loading.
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

// The menu still counts as active while its `Close` runs; `CloseApart` takes its menu off the list
// first.
void MenuHost::CloseMenu(Ref<AbstractMenuUI> menu) {
  menu->Close();
  std::erase(activeMenus, menu);
  menu->GetNode().Destroy();
}

// Moving them in list order keeps their order within the layer, with apart menus after the active
// ones.
void MenuHost::BringToFront(MenuLayer layer) {
  for (const Menus* list : {&activeMenus, &apartMenus}) {
    for (const Ref<AbstractMenuUI>& menu : *list) {
      if (menu && menu->Layer() == layer) menu->GetNode().SetAsLastSibling();
    }
  }
}

}  // namespace ui
