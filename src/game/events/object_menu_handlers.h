/*
 * Lets world objects ask for their menus through abstract interfaces, so that neither side needs
 * to know the other's class. An object hands over itself, the player's side and, for many menus,
 * two camera offsets; whoever implements the interface does the rest. The calls that close take no
 * arguments, so an implementer must keep what it needs from the opening call until then. The
 * functions are pure virtual, so a class that takes on an interface has to define all of its
 * functions. The subscriber base is virtual, so a class may implement several interfaces and still
 * hold one such base.
 */
#pragma once

// The menus of world objects. The object raises `Show...`, and the menu itself `Close...`.
// `cameraOffset` is where the camera stands relative to the object while the menu is open, and
// `cameraPlayerOffset` where it returns to relative to the player.

#include <functional>
#include <string_view>
#include <vector>

#include "engine/base/objects/object.h"
#include "engine/base/values/math.h"
#include "game/core/events/global_subscriber.h"

namespace engine {
// Names alone are enough here, because the interfaces only pass a `Ref` to these types. A source
// that uses what the `Ref` points to needs the type's own header.
class Sprite;
}

namespace objects {
class BuildZone;
class Container;
class CraftObject;
class FactoryProductionObject;
class FactoryStorageObject;
class FastTravel;
class FoundationObject;
class GardenBed;
class InteractiveClearBuild;
class InteractiveFactoryObject;
class MailBox;
class MiningObject;
class MovementBuildObject;
class TraderObject;
}  // namespace objects

namespace player {
class Dron;
class PlayerController;
class PlayerInventory;
}  // namespace player

namespace puzzles {
class WasteRecyclingObject;
}

namespace world {
class LocationData;
}

namespace core {
// It travels in a vector taken by reference, which an incomplete type allows. Code that builds or
// reads such a vector must see the full definition first.
struct FastItem;
}  // namespace core

namespace events {

/// Placing buildings, and laying out a garden.
class IBuildUIHandler : public virtual core::IGlobalSubscriber {
 public:
  // The player's camera offset comes before the build offset here, while menus such as `ShowCraft`
  // take the object's offset first. Both are plain vectors, so the compiler accepts them in the
  // wrong order.
  virtual void ShowBuildMenu(engine::Ref<objects::BuildZone> zone, engine::Vector3 startPosition,
                             engine::Ref<player::PlayerController> player,
                             engine::Vector3 cameraOffsetPlayer, engine::Vector3 cameraOffsetBuild,
                             engine::Vector3 cameraRotationBuild) = 0;
  // Takes only the object to be moved. An implementer that needs the player or the camera values
  // must have them from elsewhere, such as an earlier `ShowBuildMenu`.
  virtual void MovementObject(engine::Ref<objects::MovementBuildObject> movementBuildObject) = 0;
  virtual void CloseBuildMenu() = 0;
  // Takes what `ShowBuildMenu` takes and the drone as well, between the player and the camera
  // values. It has a closing call of its own, so the two menus can be told apart when they end.
  virtual void ShowGardenMenu(engine::Ref<objects::BuildZone> zone, engine::Vector3 startPosition,
                              engine::Ref<player::PlayerController> player,
                              engine::Ref<player::Dron> dron, engine::Vector3 cameraOffsetPlayer,
                              engine::Vector3 cameraOffsetBuild,
                              engine::Vector3 cameraRotationBuild) = 0;
  virtual void CloseGardenMenu() = 0;
};

/// The menu of a building that cleans its zone.
class IClearBuildUIHandler : public virtual core::IGlobalSubscriber {
 public:
  // The last two vectors have the same type: first the offset from the object while the menu is
  // open, then the one from the player for the way back.
  virtual void ShowClearBuild(engine::Ref<player::PlayerController> playerController,
                              engine::Ref<objects::InteractiveClearBuild> clearBuild,
                              engine::Vector3 cameraOffset, engine::Vector3 cameraPlayerOffset) = 0;
  virtual void CloseClearBuild() = 0;
};

// Crafting and trading share one interface, so a class that implements either menu has to define
// both pairs of calls.
class ICraftUIHandler : public virtual core::IGlobalSubscriber {
 public:
  virtual void ShowCraft(engine::Ref<player::PlayerController> playerController,
                         engine::Ref<objects::CraftObject> craftObject,
                         engine::Vector3 cameraOffset, engine::Vector3 cameraPlayerOffset) = 0;
  virtual void CloseCraft() = 0;
  // Differs from `ShowCraft` in the type of the object alone. The pairs are separate, and
  // `CloseCraft` says nothing about an open trader menu.
  virtual void ShowTrader(engine::Ref<player::PlayerController> playerController,
                          engine::Ref<objects::TraderObject> traderObject,
                          engine::Vector3 cameraOffset, engine::Vector3 cameraPlayerOffset) = 0;
  virtual void CloseTrader() = 0;
};

class IFactoryObjectUIHandler : public virtual core::IGlobalSubscriber {
 public:
  virtual void ShowFactoryObject(engine::Ref<player::PlayerController> playerController,
                                 engine::Ref<objects::InteractiveFactoryObject> factoryObject,
                                 engine::Vector3 cameraOffset,
                                 engine::Vector3 cameraPlayerOffset) = 0;
  virtual void CloseFactoryObject() = 0;
};

class IFactoryProductionUIHandler : public virtual core::IGlobalSubscriber {
 public:
  // The production building has an interface apart from the general factory object and the
  // storage, so a subscriber to one of them need not define the calls of the others.
  virtual void ShowFactoryProduction(
      engine::Ref<player::PlayerController> playerController,
      engine::Ref<objects::FactoryProductionObject> factoryProduction, engine::Vector3 cameraOffset,
      engine::Vector3 cameraPlayerOffset) = 0;
  virtual void CloseFactoryProduction() = 0;
};

class IFactoryStorageUIHandler : public virtual core::IGlobalSubscriber {
 public:
  // The object is a storage, as its type says, whatever the parameter is called.
  virtual void ShowFactoryStorage(engine::Ref<player::PlayerController> playerController,
                                  engine::Ref<objects::FactoryStorageObject> factoryProduction,
                                  engine::Vector3 cameraOffset,
                                  engine::Vector3 cameraPlayerOffset) = 0;
  virtual void CloseFactoryStorage() = 0;
};

class IFastTravelUIHandler : public virtual core::IGlobalSubscriber {
 public:
  // The object comes before the player here. `locations` is only borrowed for the call, so an
  // implementer that shows the list later has to copy the vector.
  virtual void ShowFastTravel(engine::Ref<objects::FastTravel> fastTravel,
                              engine::Ref<player::PlayerController> playerController,
                              const std::vector<engine::Ref<world::LocationData>>& locations,
                              engine::Vector3 cameraOffset, engine::Vector3 cameraPlayerOffset) = 0;
  virtual void CloseFastTravel() = 0;
};

/// The menu of a construction site.
class IFoundationUIHandler : public virtual core::IGlobalSubscriber {
 public:
  virtual void ShowFoundation(engine::Ref<player::PlayerController> playerController,
                              engine::Ref<objects::FoundationObject> buildFoundation,
                              engine::Vector3 cameraOffset, engine::Vector3 cameraPlayerOffset) = 0;
  virtual void CloseFoundation() = 0;
};

class IGarbageSortUIHandler : public virtual core::IGlobalSubscriber {
 public:
  // Brings no camera offsets, so a view that should move for this menu has to get its position
  // from another source.
  virtual void ShowGarbageSort(engine::Ref<puzzles::WasteRecyclingObject> wasteRecyclingObject,
                               engine::Ref<player::PlayerController> playerController) = 0;
  virtual void HideGarbageSort() = 0;
};

class IGardenBedUIHandler : public virtual core::IGlobalSubscriber {
 public:
  virtual void ShowGardenBed(engine::Ref<player::PlayerController> playerController,
                             engine::Ref<objects::GardenBed> gardenBed,
                             engine::Vector3 cameraOffset, engine::Vector3 cameraPlayerOffset) = 0;
  virtual void CloseGardenBed() = 0;
};

// Like the sorting menu, it is opened with the object first, then the player, and without camera
// values.
class IMailUIHandler : public virtual core::IGlobalSubscriber {
 public:
  virtual void ShowMail(engine::Ref<objects::MailBox> mailBox,
                        engine::Ref<player::PlayerController> playerController) = 0;
  virtual void CloseMail() = 0;
};

class IMiningUIHandler : public virtual core::IGlobalSubscriber {
 public:
  virtual void ShowMining(engine::Ref<player::PlayerController> playerController,
                          engine::Ref<objects::MiningObject> miningObject,
                          engine::Vector3 cameraOffset, engine::Vector3 cameraPlayerOffset) = 0;
  virtual void CloseMining() = 0;
};

class IStorageUIHandler : public virtual core::IGlobalSubscriber {
 public:
  // Takes the player's inventory instead of the controller, so the implementer gets the two sides
  // of an exchange directly, but neither the player's node nor a camera position.
  virtual void ShowStorage(engine::Ref<player::PlayerInventory> playerInventory,
                           engine::Ref<objects::Container> container) = 0;
  virtual void CloseStorage() = 0;
};

/// The screen that covers a journey through time.
class ITimeShiftHandler : public virtual core::IGlobalSubscriber {
 public:
  // `onFinish` is passed by value, so an implementer can move it into its own storage and call it
  // after this function has returned. A `std::function` may be empty, and calling an empty one
  // throws.
  virtual void OnShowTimeShift(bool isLongTime, std::function<void()> onFinish) = 0;
  virtual void OnHideTimeShift() = 0;
};

/// Offers an upgrade for the price of `items`.
class IUpgradeHandler : public virtual core::IGlobalSubscriber {
 public:
  // The three texts are views and `items` is a reference, so none of them keeps its data alive. A
  // screen that stays open after this call has to copy them. `sprite` and `onUpgrade` come by
  // value and can be kept as they are.
  virtual void ShowUpgrade(engine::Ref<engine::Sprite> sprite, std::string_view name,
                           std::string_view description, std::string_view globalID,
                           const std::vector<core::FastItem>& items,
                           std::function<void()> onUpgrade) = 0;
  // Does not say whether the upgrade was bought; that is the business of `onUpgrade`.
  virtual void CloseUpgrade() = 0;
};

}  // namespace events
