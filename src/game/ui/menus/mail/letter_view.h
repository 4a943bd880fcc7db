#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/records/letter.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace ui {

class RecourceView;

/// One letter: a row of the mail's list, or the letter opened. Each of its widgets may be left out,
/// and is then skipped: a row has the open button and the unread mark, the opened letter its text,
/// its sender, its items and a close button.
class LetterView : public engine::Component {
 public:
  using Action = std::function<void(engine::Ref<LetterView>)>;

  static void Describe(engine::Fields<LetterView>& fields);

  /// Draws it. The open button and the unread mark show only while it is unread, so a read row
  /// cannot be opened again.
  void Init(const core::Letter& value);
  const core::Letter& Letter() const { return letter; }

  /// What its open and close buttons do, with the view.
  Action Open;
  Action Close;
  void OnOpen();
  void OnClose();

  /// "From" and the sender: the developers for a system letter, the character of the quest that it
  /// names, and otherwise someone unknown.
  static std::string FromText(const core::Letter& letter);

  const std::vector<engine::Ref<RecourceView>>& Rewards() const { return rewards; }

 private:
  void OnCreate() override;

  engine::Ref<engine::Label> text;
  engine::Ref<engine::Label> from;
  engine::Ref<engine::Node> nonReadGo;
  engine::Ref<RecourceView> rewardPrefab;  ///< An item that it brings.
  engine::Ref<engine::Button> close;
  engine::Ref<engine::Button> buttonOpen;

  core::Letter letter;
  std::vector<engine::Ref<RecourceView>> rewards;
};

}  // namespace ui
