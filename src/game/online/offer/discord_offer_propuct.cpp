/*
 * Describes a gift that a quest can offer, and carries it from activation to payout. A quest names
 * the gift by key; ActivateOffer checks that an asset has that key, adds it to the OfferManager
 * and asks for it to be shown. ShowOffer passes the offer to the interface through the event bus,
 * and ClaimReward moves the items into the player's inventory while the manager still lists the
 * offer as available.
 */
#include "game/online/offer/discord_offer_propuct.h"

#include "engine/assets/assets.h"
#include "engine/assets/localization.h"
#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "game/core/event_bus.h"
#include "game/core/inventory/inventory_kinds.h"
#include "game/core/items/item.h"
#include "game/events/menu_handlers.h"
#include "game/online/offer/offer_manager.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_manager.h"

namespace online {

ENGINE_REGISTER(DiscordOfferPropuct);

void Offer::Describe(engine::Fields<Offer>& fields) {
  fields.Required("offerKey", &Offer::offerKey);
}

void AvailableOffers::Describe(engine::Fields<AvailableOffers>& fields) {
  fields.Required("data", &AvailableOffers::data);
}

void DiscordOfferPropuct::Describe(engine::Fields<DiscordOfferPropuct>& fields) {
  fields.Required("offerKey", &DiscordOfferPropuct::offerKey);
  fields.Required("offerNameKey", &DiscordOfferPropuct::offerNameKey).KeyOf("Offers");
  fields.Required("offerDescriptionKey", &DiscordOfferPropuct::offerDescriptionKey).KeyOf("Offers");
  fields.Required("productes", &DiscordOfferPropuct::productes);
}

void DiscordOfferPropuct::Validate(engine::Problems& problems) const {
  if (offerKey.empty()) problems.push_back("a gift needs a key for quests to name it by");
  if (productes.empty()) problems.push_back("a gift needs something to give");
  // Problems are collected rather than stopping at the first, and each item with a bad count adds
  // its own message.
  for (const quests::NeedItem& product : productes) {
    if (product.count <= 0) problems.push_back("every item of a gift needs a count above 0");
  }
}

engine::Ref<DiscordOfferPropuct> DiscordOfferPropuct::Find(std::string_view offerKey) {
  engine::Assets& assets = engine::GetSystem<engine::Assets>();
  // The key is a field inside the asset, not its name, so the assets under "offers/" are loaded in
  // turn until one matches. If two share a key, the first in the order of Names is used. An asset
  // that gives no gift is passed over.
  for (const std::string& name : assets.Names("offers/")) {
    const auto offer = assets.Load<DiscordOfferPropuct>(name);
    if (offer && offer->offerKey == offerKey) return offer;
  }
  return {};
}

void DiscordOfferPropuct::ActivateOffer(std::string_view offerKey) {
  // Checked before the manager is touched, so a mistyped key in a quest is logged and adds no
  // offer.
  if (!Find(offerKey)) {
    engine::LogError("A quest names the gift \"{}\", which there is not", offerKey);
    return;
  }
  // Shown only when Add reports true; otherwise the activation ends here.
  if (OfferManager::Add(offerKey)) OfferManager::ShowSoon(offerKey);
}

void DiscordOfferPropuct::ShowOffer(const Offer& offer) {
  core::EventBus::RaiseEvent(&events::IOfferUIHandler::ShowDiscordOffer, offer);
}

bool DiscordOfferPropuct::ClaimReward() const {
  const engine::Ref<player::PlayerManager> manager = player::PlayerManager::Instance();
  const engine::Ref<player::PlayerInventory> inventory = manager ? manager->Inventory() : nullptr;
  // With no player, no inventory or no available offer, nothing is changed, and an offer that was
  // available can still be claimed later.
  if (!inventory || !OfferManager::IsAvailable(offerKey)) return false;

  // Taken off first, so that nothing that the grant sets off can claim it a second time.
  OfferManager::Remove(offerKey);
  // Made with one slot for each product, since GetItems returns one stack for each entry.
  core::InfinityInventory gift(static_cast<int>(productes.size()));
  gift.AddItems(GetItems());
  inventory->AddItems(gift);
  return true;
}

std::string DiscordOfferPropuct::OfferName() const {
  return engine::Translate("Offers", offerNameKey);
}

std::string DiscordOfferPropuct::OfferDescription() const {
  return engine::Translate("Offers", offerDescriptionKey);
}

std::vector<core::FastItem> DiscordOfferPropuct::GetItems() const {
  std::vector<core::FastItem> items;
  items.reserve(productes.size());
  for (const quests::NeedItem& product : productes) {
    // Each product must have its item set, as it is used here without a check. The stacks keep the
    // authored order, and equal items are not merged here.
    items.push_back(product.item->GetFastItem(product.count));
  }
  return items;
}

}  // namespace online
