#pragma once

#include "game/core/items/item.h"
#include "game/objects/interactive_object.h"

namespace objects {

/// The mailbox, where letters arrive. While an unread letter waits, a marker stands over it; using
/// it opens the mail.
class MailBox : public InteractiveObject {
 public:
  static void Describe(engine::Fields<MailBox>& fields);

  engine::Ref<engine::Sprite> InteractiveSprite() const override { return actionIcon; }
  void OnInteractive(Person person) override;

  /// Shows the marker while an unread letter waits, and hides it otherwise.
  void UpdateView();

  /// While the mail that it opened is on screen.
  bool IsUse() const { return isUse; }
  void SetUse(bool value) { isUse = value; }

  /// Whether an unread letter brings the item.
  bool IsContainsItemOnLetters(engine::Ref<core::Item> item) const;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  engine::Routine IEStart() override;

 private:
  engine::Ref<engine::Sprite> actionIcon;
  engine::Ref<engine::Sprite> targetViewIcon;  ///< Of the marker.
  bool isUse = false;
};

}  // namespace objects
