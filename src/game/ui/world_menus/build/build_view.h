#pragma once

#include "engine/base/objects/signal.h"
#include "engine/scene/component.h"

namespace core {
class ObjectData;
}

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace ui {

/// A card of the build menu: one kind of building, and whether it can be built now. Nothing is
/// locked in a location without an order board. It needs a `Button` on its node.
class BuildView : public engine::Component {
 public:
  static void Describe(engine::Fields<BuildView>& fields);

  engine::Signal<engine::Ref<BuildView>> OnClick;

  void Init(engine::Ref<core::ObjectData> kind);
  /// Works out the locks and the stored buildings anew, and deselects the card.
  void UpdateView();
  void Click() { OnClick(this); }

  void SetSelected(bool value) { selected->SetActive(value); }
  /// The pulse by which a quest asks for it.
  void SetActiveAnimation(bool value) { animationGO->SetActive(value); }

  engine::Ref<core::ObjectData> BuildData() const { return buildData; }
  bool IsLockLevel() const { return isLockLevel; }  ///< The farm's level is too low.
  bool IsLockCount() const { return isLockCount; }  ///< As many stand as that level allows.
  bool IsCanHelp() const { return isCanHelp; }      ///< A higher level lifts the lock.
  bool IsCanBuySlot() const { return isCanBuySlot; }
  /// Crystals for one more than the level allows; 0 below that limit.
  int PriceUnlockCount() const { return priceUnlockCount; }
  /// One lies in the build basket, and can be placed for free whatever the locks.
  bool IsBacket() const { return isBacket; }

 private:
  void OnCreate() override;
  void UpdateLevelLock(int farmLevel);
  void UpdateCountLock(int farmLevel);

  engine::Ref<engine::Label> title;
  engine::Ref<engine::Label> description;
  engine::Ref<engine::Node> lockGo;
  engine::Ref<engine::Label> lockText;
  engine::Ref<engine::Node> backetGo;
  engine::Ref<engine::Label> backetText;
  engine::Ref<engine::Picture> image;
  engine::Ref<engine::Node> animationGO;
  engine::Ref<engine::Node> selected;

  engine::Ref<core::ObjectData> buildData;
  bool isLockLevel = false;
  bool isLockCount = false;
  int priceUnlockCount = 0;
  bool isCanHelp = false;
  bool isCanBuySlot = false;
  bool isBacket = false;
};

}  // namespace ui
