#pragma once

#include <string>

#include "game/ui/kit/recipes/recipe_view.h"

namespace engine {
class Sprite;
}

namespace core {
struct FastItem;
}

namespace ui {

/// The card of a trader's offer. It makes as many entries as it needs, as coins take one for each
/// denomination.
class TraderRecipeView : public RecipeView {
 public:
  static void Describe(engine::Fields<TraderRecipeView>& fields);

  void UpdateView() override;
  void UpdateResult(int /*count*/, int /*maxCount*/) override { UpdateView(); }

 private:
  enum class Side { Costs, Results };
  struct Entry {
    engine::Ref<engine::Sprite> icon;
    std::string text;
  };

  /// The stacks are those of one exchange. A cost that the player cannot pay clears `canBuild`.
  std::vector<Entry> LayOut(const std::vector<core::FastItem>& stacks, Side side);
  static void Show(const std::vector<Entry>& entries, std::vector<engine::Ref<RecourceView>>& views,
                   engine::Ref<RecourceView> original);

  engine::Ref<RecourceView> reciptItemsPrefab;
  engine::Ref<RecourceView> resultItemsPrefab;
};

}  // namespace ui
