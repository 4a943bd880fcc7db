#pragma once

#include <vector>

#include "engine/base/objects/signal.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace core {
class RecipeData;
}

namespace player {
class PlayerInventory;
}

namespace ui {

class RecourceView;

/// The card of a recipe: what it makes, how long that takes, and what the player holds of each
/// input. It hides itself while the recipe is locked. A list of texts serves a card that has
/// several layouts.
class RecipeView : public engine::Component {
 public:
  static void Describe(engine::Fields<RecipeView>& fields);

  engine::Signal<engine::Ref<RecipeView>> OnClick;

  /// Keeps the count.
  void Init(engine::Ref<core::RecipeData> recipe, engine::Ref<player::PlayerInventory> inventory);

  engine::Ref<core::RecipeData> Data() const { return recipeData; }
  /// Whether the player holds the inputs for `Count()`, the containers at home included.
  bool CanBuild() const { return canBuild; }
  /// How many times it is to be made.
  int Count() const { return countCraft; }
  void SetCount(int value);

  virtual void UpdateView();
  /// Shows the progress of a running job on the result: "2/5".
  virtual void UpdateResult(int count, int maxCount);
  void UpdateTimer(float seconds);
  virtual void SetSelected(bool value);
  /// Off, it is dimmed and takes no taps.
  void SetActiveCanvas(bool value);
  void Click() { OnClick(this); }

 protected:
  using Labels = std::vector<engine::Ref<engine::Label>>;

  void OnCreate() override;

  Labels nameText;
  Labels descriptionText;
  Labels time;  ///< The parent of each is hidden for a recipe that takes no time.
  engine::Ref<engine::Node> selectedRecipe;
  engine::Ref<engine::Node> unselectedRecipe;
  std::vector<engine::Ref<RecourceView>> reciptItems;  ///< For the inputs. Spare ones are hidden.
  std::vector<engine::Ref<RecourceView>> resultItems;
  engine::Ref<engine::Button> clickButton;
  std::vector<engine::Ref<engine::Node>> rect;      ///< Shown while it cannot be made,
  std::vector<engine::Ref<engine::Node>> selected;  ///< and these while it can.

  engine::Ref<player::PlayerInventory> playerInventory;
  engine::Ref<core::RecipeData> recipeData;
  bool canBuild = false;
  int countCraft = 1;

 private:
  void UpdateInputs();
  void ShowResult(const std::string& text, bool isMarked);
};

}  // namespace ui
