#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/objects/signal.h"
#include "engine/base/values/math.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Widget;
}  // namespace engine

namespace quests {

/// Marks something that a lesson can point at: a part of a screen, found by its `key`, or a thing
/// in the world. Areas tell the tutorial overlay when they appear, are used and go away.
///
/// Keys: a HUD element goes by its node name ("ActionButton"), a part of a menu by the menu's name
/// and its own ("CraftMenu.Boost"), and a whole menu by the menu's name ("GardenBedMenu").
class TutorialArea : public engine::Component {
 public:
  using List = std::vector<engine::Ref<TutorialArea>>;
  using Event = engine::Signal<engine::Ref<TutorialArea>>;

  static void Describe(engine::Fields<TutorialArea>& fields);

  /// Every created area, oldest first. A disabled one stays in the list until it is destroyed.
  static const List& All();
  /// The oldest area with exactly that key, or none.
  static engine::Ref<TutorialArea> GetTutorialAreaByKey(std::string_view key);

  static inline Event OnAdd;     ///< An area has been created.
  static inline Event OnUpdate;  ///< An area has been used.
  static inline Event OnRemove;  ///< An area has been disabled or destroyed.

  const std::string& Key() const { return key; }
  /// Seconds to wait, once the area can be used, before its step shows.
  float AwaitShow() const { return awaitShow; }
  /// Empty on a thing in the world.
  engine::Ref<engine::Widget> RectTransform() const { return rectTransform; }

  /// The middle of the area on the screen, in screen units.
  engine::Vector2 Center() const;
  /// How large the area is on the screen: its rectangle's, or `size` for a thing in the world.
  engine::Vector2 Size() const;
  /// Whether it can be pointed at now: it is active, the groups over it show it and let it be
  /// touched, and so does its button's own group.
  bool IsActive() const;

 private:
  void OnCreate() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Use() { OnUpdate(this); }

  std::string key;
  bool isButton = false;  ///< A click of `button` uses it.
  float awaitShow = 0;
  engine::Ref<engine::Button> button;
  bool isPointerHandler = false;  ///< A finger going down anywhere on its rectangle uses it.
  engine::Vector2 size;           ///< For a thing in the world, in screen units.
  engine::Ref<engine::Widget> rectTransform;
};

}  // namespace quests
