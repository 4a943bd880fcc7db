#pragma once

#include <memory>
#include <string>

#include "game/ui/kit/abstract_menu_ui.h"

namespace engine {
class Button;
class FadeGroup;
class Label;
}  // namespace engine

namespace core {
struct QuestDataJSON;
}

namespace characters {
class NPC;
}

namespace player {
class PlayerController;
}

namespace quests {
class Quest;
}

namespace ui {

/// What the player can do with a character in the world: take up its quests, hand in a finished
/// order, talk, give a gift, or leave. Talking and gifts raise the relation once per cool-down.
/// A conversation or the gift menu only hides it; it ends when the player leaves.
///
/// A character without relations offers only its quests, and goes straight into them.
class NPCMenu : public AbstractMenuUI {
 public:
  static void Describe(engine::Fields<NPCMenu>& fields);

  void Init(engine::Ref<characters::NPC> npc, engine::Ref<player::PlayerController> player);
  /// Shows it again and redraws it; for a character without relations it leaves instead.
  void Open() override;
  /// Hides it, and keeps it as it is.
  void Close() override;
  void UpdateView() override;

  void OnClickQuest();
  void OnClickOrderQuest();
  void OnClickTalk();
  void OnClickGift();
  void OnClickExit();

  /// Pays what an order promised: items, energy, and with either of them, relation.
  void Reward(const core::QuestDataJSON& questData);
  /// Adds `count` to a character's relation, which never goes below 0.
  void Relation(const std::string& key, double count);

  engine::Ref<characters::NPC> NPC() const { return npc; }

 private:
  void OnCreate() override;
  void Update() override;

  /// Whether one of the opening replies of the character's quest conversation may be said now.
  bool HasQuestToOffer() const;
  /// The first of the character's orders that waits to be handed in.
  engine::Ref<quests::Quest> FindOrderQuest() const;

  engine::Ref<engine::Button> quest;
  engine::Ref<engine::Button> orderQuest;
  engine::Ref<engine::Button> talk;
  engine::Ref<engine::Button> gift;
  engine::Ref<engine::Button> exit;
  engine::Ref<engine::FadeGroup> canvasGroup;
  engine::Ref<engine::Node> giftTimerGO;  ///< Shown while the gift cool-down runs,
  engine::Ref<engine::Node> giftActive;   ///< and this once it has run out.
  engine::Ref<engine::Label> giftTimeText;
  engine::Ref<engine::Node> talkTimerGO;
  engine::Ref<engine::Node> talkActive;
  engine::Ref<engine::Label> talkTimeText;
  // Hints at what raises the relation while the current quest asks for a closer friendship.
  engine::Ref<engine::Node> questAnimation;
  engine::Ref<engine::Node> talkAnimation;
  engine::Ref<engine::Node> giftAnimation;

  engine::Ref<characters::NPC> npc;
  engine::Ref<player::PlayerController> playerController;
};

}  // namespace ui
