#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "game/core/items/fast_item.h"
#include "game/quests/data/quest_data.h"

namespace online {

struct Offer;

/// A gift of items for joining the game's chat server, which a finished quest makes available
/// when its `offerKey` names the gift. The gifts are the assets in `offers/`.
///
/// Available gifts wait, apart for each account, until they are claimed: `OfferManager` keeps
/// them and shows each one again at the next arrival in a location.
class DiscordOfferPropuct : public engine::Asset {
 public:
  static void Describe(engine::Fields<DiscordOfferPropuct>& fields);
  void Validate(engine::Problems& problems) const override;

  /// The gift of that key among the assets, or empty.
  static engine::Ref<DiscordOfferPropuct> Find(std::string_view offerKey);

  /// Makes the gift of that key available, unless it is already, and shows it half a second
  /// later. A key that no gift has is an authoring fault, logged and otherwise ignored.
  static void ActivateOffer(std::string_view offerKey);
  /// Asks the menu host for the gift's screen.
  static void ShowOffer(const Offer& offer);

  /// Gives the player every item once and takes the gift off the available ones. Items that do
  /// not fit are lost. Returns false, granting nothing, when the gift is not available, or when
  /// there is no player to give it to.
  bool ClaimReward() const;

  const std::string& OfferKey() const { return offerKey; }
  /// In the current language.
  std::string OfferName() const;
  std::string OfferDescription() const;
  /// New stacks of what it gives, in order.
  std::vector<core::FastItem> GetItems() const;

 private:
  std::string offerKey;             ///< What quests name it by.
  std::string offerNameKey;         ///< Of the title, in the string table "Offers".
  std::string offerDescriptionKey;  ///< Of the description, in the string table "Offers".
  std::vector<quests::NeedItem> productes;
};

}  // namespace online
