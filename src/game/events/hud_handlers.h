#pragma once

// What the HUD shows. Each call carries the values to display.

#include <vector>

#include "engine/base/objects/object.h"
#include "engine/base/values/date_time.h"
#include "engine/base/values/math.h"
#include "game/core/events/global_subscriber.h"

namespace engine {
class Sprite;
}

namespace objects {
class BuildZone;
class InteractiveGameObject;
class InteractivePlayerDirt;
}  // namespace objects

namespace player {
class PlayerInventory;
}

namespace quests {
struct QuestTarget;
}

namespace world {
class Zone;
}

namespace core {
struct FastItem;
class Inventory;
class Slot;
}  // namespace core

namespace events {

struct Target;

/// Shows and hides the whole HUD.
class IUIHandler : public virtual core::IGlobalSubscriber {
 public:
  virtual void ShowUI() = 0;
  virtual void HideUI() = 0;
};

/// The picture on the action button.
class IActionButtonUIHandler : public virtual core::IGlobalSubscriber {
 public:
  virtual void OnChangeIcon(engine::Ref<engine::Sprite> sprite) = 0;
};

/// Shows items being picked up at a point of the world.
class IAddItemUIHundler : public virtual core::IGlobalSubscriber {
 public:
  virtual void OnPickUpItem(engine::Vector3 position, const std::vector<core::FastItem>& items) = 0;
  virtual void OnPickUpItem(engine::Vector3 position, const core::FastItem& item) = 0;
};

/// Whether the player stands where building is allowed.
class IBuildZoneHundler : public virtual core::IGlobalSubscriber {
 public:
  virtual void SetActiveBuildZone(engine::Ref<objects::BuildZone> zone, bool value) = 0;
  virtual void SetActiveBuildZoneAnimation(bool value) = 0;
};

/// The energy gauge.
class IEnergyChangeHundler : public virtual core::IGlobalSubscriber {
 public:
  virtual void OnEnergyChange(int value, int maxValue, bool immediately) = 0;
};

/// The sprint gauge.
class IEnergySprintChangeHundler : public virtual core::IGlobalSubscriber {
 public:
  virtual void OnEnergySprintChange(float value, float maxValue) = 0;
};

/// An equipment slot has changed.
class IEquipItemHandler : public virtual core::IGlobalSubscriber {
 public:
  virtual void OnEquipItem(engine::Ref<core::Slot> slot) = 0;
};

/// The bar over the object that is being worked on.
class IHealthChangeHundler : public virtual core::IGlobalSubscriber {
 public:
  virtual void OnHealthChange(engine::Vector3 position, float startValue, float value,
                              float maxValue) = 0;
  virtual void OnTimeChange(engine::Vector3 position, float startValue, float value,
                            float maxValue) = 0;
  virtual void OnHide() = 0;
};

/// The small loot panel over an object.
class IMiniInventotyHundler : public virtual core::IGlobalSubscriber {
 public:
  virtual void OnShowMiniInventory(engine::Vector3 position,
                                   engine::Ref<player::PlayerInventory> playerInventory,
                                   engine::Ref<core::Inventory> otherInventory) = 0;
  virtual void OnShowMiniInventory(
      engine::Vector3 position, engine::Ref<player::PlayerInventory> playerInventory,
      engine::Ref<objects::InteractivePlayerDirt> interactivePlayerDirt) = 0;
  virtual void OnHide() = 0;
};

/// A slot of the player's money has changed.
class IMoneyUIHandler : public virtual core::IGlobalSubscriber {
 public:
  virtual void OnUpdateMoney(engine::Ref<core::Slot> slot) = 0;
};

/// The phone during a call.
class IPhoneUIHandler : public virtual core::IGlobalSubscriber {
 public:
  virtual void SetActivePhone(bool value) = 0;
};

/// Markers over things in the world.
class ITargetUIHandler : public virtual core::IGlobalSubscriber {
 public:
  virtual void ShowTarget(const Target& target) = 0;
  virtual void UpdateTarget(const Target& target) = 0;
  virtual void HideTarget(const Target& target) = 0;
  virtual void HideEmptyTarget() = 0;
  virtual void ShowQuestTarget(const quests::QuestTarget& target) = 0;
  virtual void HideQuestTarget(const quests::QuestTarget& target) = 0;
};

/// The timer over a world object.
class ITimeChangeHandler : public virtual core::IGlobalSubscriber {
 public:
  virtual void OnTimeChange(engine::Ref<objects::InteractiveGameObject> interactiveGameObject,
                            float value, float maxValue) = 0;
  virtual void OnHide(engine::Ref<objects::InteractiveGameObject> interactiveGameObject) = 0;
};

/// The pollution of the zone that the player is in.
class IZoneHandler : public virtual core::IGlobalSubscriber {
 public:
  virtual void Show(engine::Ref<world::Zone> zone) = 0;
  virtual void UpdateView(engine::Ref<world::Zone> zone) = 0;
  virtual void Hide() = 0;
};

}  // namespace events
