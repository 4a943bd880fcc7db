#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/items/fast_item.h"
#include "game/ui/world_menus/building/building_menu.h"

namespace core {
struct Resurces;
}

namespace ui {

class RecourceView;

/// A menu that asks for a fixed set of resources: a row for each with what the player holds of it,
/// and, once all of it is held, a button that hands it over and closes the menu. Short of any, the
/// button sends the player to find it instead. Filled once, as it opens.
class CostMenu : public BuildingMenu {
 public:
  static void Describe(engine::Fields<CostMenu>& fields);

  void UpdateView() override;

 protected:
  void OnCreate() override;

  /// What it asks for.
  virtual const core::Resurces& Cost() const = 0;
  /// The colour of a held amount that is enough, as six hexadecimal digits.
  virtual std::string_view EnoughColour() const = 0;
  /// Whether a row that is enough shows its marks.
  virtual bool MarksEnough() const = 0;
  /// Acts on the object, before the cost is taken.
  virtual void HandOver() = 0;
  /// The global id of the object that a find-resources quest points at.
  virtual const std::string& ObjectID() const = 0;

  std::vector<engine::Ref<RecourceView>> recourceViews;  ///< As many as the longest cost has items.
  engine::Ref<engine::Button> actionButton;  ///< Each menu names it among its own fields.

 private:
  void Act();
  void FindRecurces();

  engine::Ref<engine::Button> findRecurces;
  std::vector<core::FastItem> cost;  ///< As the rows show it.
  bool canBuild = false;
};

}  // namespace ui
