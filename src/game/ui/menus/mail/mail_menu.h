#pragma once

#include <vector>

#include "engine/base/values/color.h"
#include "game/core/records/letter.h"
#include "game/ui/kit/abstract_menu_ui.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace objects {
class MailBox;
}

namespace player {
class PlayerController;
}

namespace ui {

class LetterView;
class SubButtonView;

/// The mail of a mailbox: a tab for the game's letters and one for the system's, each with its
/// count of unread and all letters, and the letter opened. Closing an unread letter reads it, which
/// grants its items and may start its quest; when they do not fit, it stays unread.
class MailMenu : public AbstractMenuUI {
 public:
  static void Describe(engine::Fields<MailMenu>& fields);

  /// Marks the mailbox in use until the menu is closed.
  void Init(engine::Ref<objects::MailBox> box, engine::Ref<player::PlayerController> player);
  /// The counters, and the rows of the tab shown.
  void UpdateView() override;

  /// Shows that tab: the read letters first, then the unread, each in the order they came.
  void UpdateLetter(core::TypeLetter type);
  void OpenLetter(engine::Ref<LetterView> row);
  /// Reads the letter if it is unread, and goes back to the list.
  void CloseLetter(engine::Ref<LetterView> view);
  /// Gives the mailbox back and closes the menu.
  void OnClickClose();

  core::TypeLetter CurrentType() const { return currentType; }
  const std::vector<engine::Ref<LetterView>>& Letters() const { return letters; }
  engine::Ref<LetterView> OpenedLetter() const { return openedLetter; }

 private:
  void OnCreate() override;

  engine::Ref<engine::Node> lettersView;  ///< The list,
  engine::Ref<engine::Node> letterView;   ///< and the page of the letter opened.
  engine::Ref<SubButtonView> gamingButton;
  engine::Ref<SubButtonView> systemButton;
  engine::Ref<engine::Label> gamingNameText;
  engine::Ref<engine::Label> gamingText;  ///< "unread/all".
  engine::Ref<engine::Label> systemNameText;
  engine::Ref<engine::Label> systemText;
  engine::Ref<LetterView> letterPrefab;  ///< A row, kept hidden.
  engine::Ref<LetterView> openedLetter;
  engine::Ref<engine::Button> close;
  engine::Color colorDefoult;  ///< Of the texts of a tab that is not shown,
  engine::Color colorSelect;   ///< and of the one shown.

  std::vector<engine::Ref<LetterView>> letters;
  /// Where each row's letter, and the letter opened, stand in the saved mail. A view holds a copy,
  /// and reading needs the stored letter itself.
  std::vector<int> storedIndices;
  int openedIndex = -1;
  engine::Ref<player::PlayerController> playerController;
  engine::Ref<objects::MailBox> mailBox;
  core::TypeLetter currentType = core::TypeLetter::Gaming;
};

}  // namespace ui
