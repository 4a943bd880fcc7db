#pragma once

#include <deque>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class Button;
class FadeGroup;
class Label;
class Widget;
}  // namespace engine

namespace puzzles::virus {

/// The virus board's tutorial: it darkens the board but for one element, frames that element, and
/// explains it beside it. Messages wait their turn, each until its OK.
class TutorialMenu : public engine::Component {
 public:
  static void Describe(engine::Fields<TutorialMenu>& fields);

  /// Queues a message about `rect`, which is shown once those before it have been read.
  void ShowTutorual(engine::Ref<engine::Widget> rect, std::string textTitle, std::string textLable);

  /// Forgets the messages about elements that are gone, such as the cells of an old board.
  void DropGone();

  /// Whether a message is on the screen, waiting for its OK.
  bool IsShowing() const;
  std::size_t CountWaiting() const { return messages.size(); }

 private:
  struct Message {
    engine::Ref<engine::Widget> rect;
    std::string textTitle;
    std::string textLable;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnClickOk();
  /// Drops the messages at the head whose element has gone, and shows the first left.
  void ShowHead();
  engine::Routine IEUpdateArea();

  engine::Ref<engine::Widget> canvas;          ///< Its middle decides the side of the text box.
  engine::Ref<engine::Widget> outlineArea;     ///< A frame round the element.
  engine::Ref<engine::Widget> selectableArea;  ///< Laid exactly over the element.
  engine::Ref<engine::Node> softMask;          ///< The darkening, with its soft hole.
  engine::Ref<engine::Widget> textViewArea;    ///< The box with the texts and OK.
  engine::Ref<engine::Label> title;
  engine::Ref<engine::Label> lable;
  engine::Ref<engine::Button> okButton;
  engine::Ref<engine::FadeGroup> canvasGroup;
  std::deque<Message> messages;  ///< The one on the screen first.
};

}  // namespace puzzles::virus
