#pragma once

#include <string>
#include <vector>

#include "engine/base/fields/fields_fwd.h"

namespace online {

/// A gift that the player may claim, as the game keeps it until then.
struct Offer {
  static void Describe(engine::Fields<Offer>& fields);

  std::string offerKey;  ///< The gift's `DiscordOfferPropuct::OfferKey`.

  bool operator==(const Offer&) const = default;
};

/// The gifts on offer to one account, in the order they became available.
struct AvailableOffers {
  static void Describe(engine::Fields<AvailableOffers>& fields);

  std::vector<Offer> data;
};

}  // namespace online
