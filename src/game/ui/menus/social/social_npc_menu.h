#pragma once

#include <functional>
#include <vector>

#include "engine/base/values/color.h"
#include "game/ui/kit/abstract_menu_ui.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace core {
class NPCData;
}

namespace ui {

class NPCQuestView;
class NPCView;

/// One person's screen of the friendship: the card, and tabs with panels for what the person is
/// like and for the person's own quests.
class SocialNPCMenu : public AbstractMenuUI {
 public:
  /// A tab and the panel that it shows.
  struct Category {
    static void Describe(engine::Fields<Category>& fields);

    /// Its tab calls `onClick` for as long as `owner` lives, and it takes the plain look.
    void Init(const engine::Object& owner, const std::function<void()>& onClick) const;
    /// The chosen look, with its panel.
    void Show() const;
    void Hide() const;

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Label> text;
    engine::Ref<engine::Node> selected;
    engine::Ref<engine::Node> panel;
    engine::Color selectedColor;
    engine::Color deselectedColor;
  };

  static void Describe(engine::Fields<SocialNPCMenu>& fields);

  /// Opens on the quests when the tracked quest waits for this friendship, else on the first tab.
  void Init(engine::Ref<core::NPCData> data);
  void UpdateView() override;
  void OnClickCategory(int index);

  int CurrentCategory() const { return currentCategory; }
  const std::vector<engine::Ref<NPCQuestView>>& QuestViews() const { return questViews; }

 private:
  void OnCreate() override;

  engine::Ref<engine::Button> exit;
  engine::Ref<NPCView> npcView;  ///< Not clickable here.
  engine::Ref<engine::Label> npcDescription;
  std::vector<Category> categories;  ///< At least two; the second holds the quests.
  engine::Ref<NPCQuestView> questViewPrefab;

  engine::Ref<core::NPCData> data;
  int currentCategory = -1;
  std::vector<engine::Ref<NPCQuestView>> questViews;
};

}  // namespace ui
