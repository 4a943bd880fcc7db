#pragma once

#include <functional>
#include <vector>

#include "engine/base/values/color.h"
#include "game/ui/kit/abstract_menu_ui.h"

namespace engine {
class Button;
class Label;
class Picture;
}  // namespace engine

namespace core {
class NPCData;
}

namespace world {
class LocationData;
}

namespace ui {

class NPCView;

/// One place on the overview of friendships: its name, and how good friends the player is with
/// the people who live there, on average.
class SocialLocationView : public engine::Component {
 public:
  using Callback = std::function<void(engine::Ref<SocialLocationView>)>;

  static void Describe(engine::Fields<SocialLocationView>& fields);

  /// The average relation that fills the bar.
  static constexpr int kFullScore = 80;
  /// The average of the relations, cut towards zero; 0 for nobody.
  static int Score(const std::vector<engine::Ref<core::NPCData>>& characters);

  void Init(engine::Ref<world::LocationData> location,
            std::vector<engine::Ref<core::NPCData>> characters, int score, Callback onClick);
  void UpdateView();
  void SetSelected(bool value);

  engine::Ref<world::LocationData> Location() const { return location; }
  const std::vector<engine::Ref<core::NPCData>>& NPCDatas() const { return npcDatas; }
  int GetScore() const { return score; }

 private:
  engine::Ref<engine::Label> nameText;
  engine::Ref<engine::Picture> locatoinImage;  ///< May be left out.
  engine::Ref<engine::Picture> relationProgress;
  engine::Ref<engine::Label> relationProgressText;
  engine::Ref<engine::Node> selected;
  engine::Color selectedColor;    ///< Of both texts while it is selected,
  engine::Color deselectedColor;  ///< and otherwise.

  engine::Ref<world::LocationData> location;
  std::vector<engine::Ref<core::NPCData>> npcDatas;
  int score = 0;
  engine::Ref<engine::Button> button;
  Callback click;
};

/// The overview of friendships: the places where people with relations live, and the cards of the
/// people of the chosen place. A card opens that person's own screen.
class SocialMenu : public AbstractMenuUI {
 public:
  static void Describe(engine::Fields<SocialMenu>& fields);

  /// Chooses a place and shows its people; the chosen one again changes nothing.
  void OnClickLocation(engine::Ref<SocialLocationView> entry);

  const std::vector<engine::Ref<SocialLocationView>>& Locations() const {
    return socialLocationViews;
  }
  const std::vector<engine::Ref<NPCView>>& Cards() const { return npcViews; }
  engine::Ref<SocialLocationView> CurrentLocation() const { return currentLocationView; }

 private:
  void OnCreate() override;
  void Start() override;

  engine::Ref<engine::Button> exit;
  engine::Ref<NPCView> npcPrefab;
  engine::Ref<SocialLocationView> locationViewPrefab;

  std::vector<engine::Ref<SocialLocationView>> socialLocationViews;  ///< In the catalogue's order.
  std::vector<engine::Ref<NPCView>> npcViews;  ///< Of the chosen place, reused by position.
  engine::Ref<SocialLocationView> currentLocationView;
};

}  // namespace ui
