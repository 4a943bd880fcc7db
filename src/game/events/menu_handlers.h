/*
 * Declares the calls that open and close menus, one interface for each menu, with no code of its
 * own. The opening calls carry what a menu needs, while the closing ones carry nothing, so an
 * implementer has to remember what it was opened with.
 */
#pragma once

// The player's own menus, and those about the people they meet.

#include "engine/base/objects/object.h"
#include "game/core/events/global_subscriber.h"

namespace characters {
// Declarations are enough here, as the types are only named in references and `engine::Ref`.
class NPC;
}  // namespace characters
namespace core {
class NPCData;
}  // namespace core

namespace player {
class PlayerController;
class PlayerInventory;
}  // namespace player

namespace online {
struct Offer;
}

namespace events {

// The virtual base lets one class implement several of these interfaces and still be a single
// subscriber.
class IInventoryUIHandler : public virtual core::IGlobalSubscriber {
 public:
  virtual void ShowInventory(engine::Ref<player::PlayerInventory> playerInventory) = 0;
  virtual void CloseInventory() = 0;
};

class IMapUIHandler : public virtual core::IGlobalSubscriber {
 public:
  virtual void ShowMap() = 0;
  virtual void CloseMap() = 0;
};

class ISocialUIHandler : public virtual core::IGlobalSubscriber {
 public:
  virtual void ShowSocial() = 0;
  virtual void CloseSocial() = 0;
};

class INPCSocialUIHandler : public virtual core::IGlobalSubscriber {
 public:
  virtual void ShowNPCSocial(engine::Ref<core::NPCData> data) = 0;
  virtual void CloseNPCSocial() = 0;
};

class INPCUIHandler : public virtual core::IGlobalSubscriber {
 public:
  virtual void ShowNPCMenu(engine::Ref<characters::NPC> npc,
                           engine::Ref<player::PlayerController> playerController) = 0;
  virtual void CloseNPCMenu() = 0;
};

class IGiftUIHandler : public virtual core::IGlobalSubscriber {
 public:
  virtual void ShowGift(engine::Ref<characters::NPC> npc,
                        engine::Ref<player::PlayerController> playerController) = 0;
  virtual void CloseGift() = 0;
  // Takes neither the gift nor its receiver; the receiver came with `ShowGift`.
  virtual void CloseAndGiveGift() = 0;
};

class IOfferUIHandler : public virtual core::IGlobalSubscriber {
 public:
  // To use the offer after this call, an implementer should keep a copy, not the reference.
  virtual void ShowDiscordOffer(const online::Offer& offer) = 0;
  virtual void CloseDiscordOffer() = 0;
};

}  // namespace events
